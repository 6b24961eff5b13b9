"""What the end-to-end runs share: a private network namespace, the local update server on
127.0.0.1:80 inside it, and the two ways of running the real launcher: natively with its
prompts on a pseudo-terminal, and the Windows build under Wine in a virtual X display with its
message boxes answered by caption.

Texts the launcher shows are code page 932; the prompts and window titles carry them in UTF-8.
"""

import ctypes
import os
import pty
import select
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time

DOWNLOAD_DIRECTORY = "/~veskor/product/brenmoor/download/"
NAMESPACE_MARK = "BRENMOOR_E2E_NAMESPACE"

# The answers a box can get, and how each target gives them.
YES, NO, OK = "yes", "no", "ok"
# The exit code that ctest counts as a skipped test.
SKIPPED = 77
WINE_KEYS = {YES: "y", NO: "n", OK: "Return"}
TERMINAL_KEYS = {YES: "y\n", NO: "n\n", OK: "\n"}


def enter_network_namespace():
    """Runs this script again in a network namespace of its own with only loopback, up.

    Returns in the namespace; the first run ends with the second one's exit code.
    """
    # unshare and then the interpreter take this process's place, so the pid marks the rerun.
    if os.environ.get(NAMESPACE_MARK) == str(os.getpid()):
        subprocess.run(["ip", "link", "set", "lo", "up"], check=True)
        return
    if subprocess.run(["unshare", "--net", "true"], capture_output=True).returncode != 0:
        print("skipped: no private network namespace can be made here (unshare -n needs root)")
        sys.exit(SKIPPED)
    env = dict(os.environ)
    env[NAMESPACE_MARK] = str(os.getpid())
    try:
        os.execvpe("unshare", ["unshare", "--net", "--", sys.executable] + sys.argv, env)
    except OSError as error:
        sys.exit(f"cannot make a network namespace: {error}")


class Update_Server:
    """HTTP on 127.0.0.1:80 serving `files` (base name -> bytes) from the download directory,
    one request per connection, the request bytes kept in `requests`."""

    def __init__(self):
        self.files = {}
        self.requests = []
        self._peers = []  # the client address of every connection accepted, in order
        self._listener = None
        self._thread = None
        self._lock = threading.Lock()

    def start(self):
        listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        listener.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        listener.bind(("127.0.0.1", 80))
        listener.listen(16)
        self._listener = listener
        self._thread = threading.Thread(target=self._accept_loop, daemon=True)
        self._thread.start()

    def stop(self):
        if self._listener is not None:
            self._listener.shutdown(socket.SHUT_RDWR)
            self._listener.close()
            self._thread.join(5)
            self._listener = None

    def take_requests(self):
        with self._lock:
            taken, self.requests = self.requests, []
        return taken

    def take_connections(self):
        """How many connections were made since the last call, counted once each of them has
        been accepted: the listener hands connections over in order, so one of our own, made
        now, is accepted after every connection made before. 0 while the server is down."""
        if self._listener is None:
            return 0
        with socket.create_connection(("127.0.0.1", 80), timeout=10) as marker:
            mark = marker.getsockname()
            wait_until(lambda: mark in self._peers, 10, "the server to take its own connection")
        with self._lock:
            taken = self._peers.index(mark)
            del self._peers[:taken + 1]
        return taken

    def _accept_loop(self):
        while True:
            try:
                connection, peer = self._listener.accept()
            except OSError:
                return
            with self._lock:
                self._peers.append(peer)
            threading.Thread(target=self._serve, args=(connection,), daemon=True).start()

    def _serve(self, connection):
        with connection:
            request = read_request(connection)
            if not request:
                return  # a connection closed without a word, such as take_connections' own
            with self._lock:
                self.requests.append(request)
            connection.sendall(self._reply(request))
            # Close only after the client has read everything and closed: a close with
            # unread bytes would reset the connection under the client's last receive.
            connection.shutdown(socket.SHUT_WR)
            connection.settimeout(10)
            try:
                while connection.recv(4096):
                    pass
            except OSError:
                pass

    def _reply(self, request):
        parts = request.split(b" ")
        path = parts[1].decode("latin-1") if len(parts) > 1 else ""
        name = path[len(DOWNLOAD_DIRECTORY):] if path.startswith(DOWNLOAD_DIRECTORY) else None
        body = self.files.get(name)
        if body is None:
            return b"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"
        header = f"HTTP/1.1 200 OK\r\nContent-Length: {len(body)}\r\n\r\n"
        return header.encode("ascii") + body


def read_request(connection):
    """The request up to its blank line, its declared body and the line ends after it."""
    data = b""
    connection.settimeout(10)
    while b"\r\n\r\n" not in data:
        piece = connection.recv(4096)
        if not piece:
            return data
        data += piece
    header, _, _ = data.partition(b"\r\n\r\n")
    length = 0
    for line in header.split(b"\r\n")[1:]:
        name, _, value = line.partition(b":")
        if name.strip().lower() == b"content-length":
            length = int(value.strip() or 0)
    wanted = len(header) + 4 + length + 4
    connection.settimeout(0.5)
    try:
        while len(data) < wanted:
            piece = connection.recv(4096)
            if not piece:
                break
            data += piece
    except socket.timeout:
        pass
    return data


def request_line(request):
    return request.split(b"\r\n", 1)[0].decode("latin-1")


class Failure(Exception):
    pass


def wait_until(condition, seconds, what):
    """Polls `condition` until it gives a true value; `what` (a text, or a function that
    gives one) says what was awaited when it never comes."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.1)
    raise Failure("timed out waiting for " + (what() if callable(what) else what))


class Terminal_Run:
    """The native launcher on a pseudo-terminal of its own, its controlling terminal."""

    def __init__(self, launcher, arguments):
        self.output = b""
        self.pid, self.master = pty.fork()
        if self.pid == 0:
            try:
                os.chdir("/")
                os.execv(launcher, [launcher] + arguments)
            finally:
                os._exit(127)

    def _read(self, seconds):
        ready, _, _ = select.select([self.master], [], [], seconds)
        if not ready:
            return False
        try:
            piece = os.read(self.master, 4096)
        except OSError:
            piece = b""
        if not piece:
            raise Failure("the launcher ended; it said:\n" + self.transcript())
        self.output += piece
        return True

    def answer(self, caption, answer):
        """Waits for the prompt under `caption`, gives the answer and returns the prompt's text."""
        mark = f"[{caption}]\n".encode("utf-8").replace(b"\n", b"\r\n")
        deadline = time.monotonic() + 60
        while True:
            at = self.output.find(mark)
            if at >= 0 and (self.output.endswith(b"(y/n) ") or self.output.endswith(b"[Enter] ")):
                break
            if time.monotonic() > deadline:
                raise Failure(f"no prompt [{caption}]; the launcher said:\n" + self.transcript())
            self._read(1)
        text = self.output[at + len(mark):].rsplit(b"\r\n", 1)[0]
        os.write(self.master, TERMINAL_KEYS[answer].encode("ascii"))
        self.output = b""
        return text.decode("utf-8", "replace")

    def finish(self, seconds=60):
        deadline = time.monotonic() + seconds
        while True:
            done, status = os.waitpid(self.pid, os.WNOHANG)
            if done:
                os.close(self.master)
                self.pid = None
                return os.waitstatus_to_exitcode(status)
            if time.monotonic() > deadline:
                self.kill()
                raise Failure("the launcher did not end; it said:\n" + self.transcript())
            try:
                self._read(0.2)
            except Failure:
                pass

    def transcript(self):
        return self.output.decode("utf-8", "replace")

    def kill(self):
        """Ends the launcher if it still runs, as after a failed check, so that it holds
        nothing of the next scenario's."""
        if self.pid is None:
            return
        os.kill(self.pid, signal.SIGKILL)
        os.waitpid(self.pid, 0)
        os.close(self.master)
        self.pid = None


def adopt_orphans():
    """Makes this process the parent of the programs that a child starts and leaves behind, so
    that reap_orphans can wait for them."""
    PR_SET_CHILD_SUBREAPER = 36
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1)


def reap_orphans(seconds=20):
    """Waits until every child of this process has ended, the programs that an ended launcher
    started included (see adopt_orphans)."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            if time.monotonic() > deadline:
                raise Failure("a program the launcher started did not end")
            time.sleep(0.05)


def run_without_terminal(launcher, arguments, seconds=60):
    """The native launcher in a session of its own without a controlling terminal."""
    result = subprocess.run([launcher] + arguments, stdin=subprocess.DEVNULL,
                            capture_output=True, start_new_session=True, timeout=seconds)
    return result.returncode


def end_with_parent():
    """In a child before exec: the child is ended when this process ends, however it ends."""
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


class Wine_Display:
    """One Wine prefix and one virtual X display for all the Windows runs.

    The prefix is the runs' own, and its wineserver is only ever started from here, inside the
    network namespace: Wine's sockets live in the wineserver, so a server started outside would
    put the launcher's connections outside the namespace too. The server is not kept: it ends
    on its own soon after the last program, so a run that is killed leaves none behind.
    """

    def __init__(self, folder):
        self.prefix = os.path.join(folder, "prefix")
        shutil.rmtree(self.prefix, ignore_errors=True)
        os.makedirs(self.prefix)
        self.env = dict(os.environ, WINEPREFIX=self.prefix, WINEARCH="win32", WINEDEBUG="-all",
                        LANG="C.UTF-8", LC_ALL="C.UTF-8",
                        WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d")
        self.env.pop("LANGUAGE", None)
        self.server_namespaces = set()
        self._start_display()
        self._wine(["wineboot", "-i"], check=True)

    def settle(self):
        """Waits until every program of the prefix has ended, the launcher and whatever it
        started; the wineserver ends with them and the next program starts it anew."""
        self._wine(["wineserver", "-w"])

    def _start_display(self):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp", "-screen", "0", "1024x768x24"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            preexec_fn=end_with_parent)
        os.close(write_end)
        number = b""
        while not number.endswith(b"\n"):
            piece = os.read(read_end, 16)
            if not piece:
                raise Failure("Xvfb did not start")
            number += piece
        os.close(read_end)
        self.env["DISPLAY"] = ":" + number.decode().strip()

    def _wine(self, command, seconds=180, check=False):
        # Wine's log goes to a file, not a pipe: the wineserver that a command starts keeps its
        # standard error open after the command ends, and a pipe would wait for the server.
        with tempfile.TemporaryFile() as log:
            done = subprocess.run(command, env=self.env, stdout=subprocess.DEVNULL, stderr=log,
                                  timeout=seconds)
            if check and done.returncode != 0:
                log.seek(0)
                raise Failure(f"{command[0]} failed ({done.returncode}): "
                              + log.read().decode(errors="replace")[-2000:])

    def registry_default(self, key, data):
        self._wine(["wine", "reg", "add", key, "/ve", "/d", data, "/f"])

    def map_drive(self, letter, folder, kind):
        """Drive `letter` for `folder`, of type "hd", "cdrom" and the like. Takes effect for the
        programs started after the next restart()."""
        link = os.path.join(self.prefix, "dosdevices", letter.lower() + ":")
        if os.path.lexists(link):
            os.remove(link)
        os.symlink(folder, link)
        self._wine(["wine", "reg", "add", r"HKLM\Software\Wine\Drives", "/v", letter.lower() + ":",
                    "/d", kind, "/f"])

    def restart(self):
        """Ends every program of the prefix and its wineserver; the next program starts it anew."""
        self._wine(["wineserver", "-k"])
        self._wine(["wineserver", "-w"])

    def wineserver_namespaces(self):
        """The network namespaces of the wineservers that serve this prefix."""
        found = set()
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                if not os.path.basename(os.readlink(f"/proc/{pid}/exe")).startswith("wineserver"):
                    continue
                with open(f"/proc/{pid}/environ", "rb") as environ:
                    if f"WINEPREFIX={self.prefix}".encode() not in environ.read().split(b"\0"):
                        continue
                found.add(os.readlink(f"/proc/{pid}/ns/net"))
            except OSError:
                continue
        return found

    def start(self, windows_path, arguments, locale=None):
        """Starts a program, in `locale` (such as "ja_JP.UTF-8") when given. The prefix serves
        every locale: Wine takes the ANSI code page from each program's own locale (932 for
        ja_JP, 1252 for en_US and for C), so programs of different locales share it."""
        env = self.env
        if locale is not None:
            env = dict(env, LANG=locale, LC_ALL=locale, LOCPATH=self.locales(locale))
        return subprocess.Popen(["wine", windows_path] + arguments, env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def locales(self, locale):
        """A folder with `locale` ("ja_JP.UTF-8") of the C library, made once: only a locale
        the C library knows counts, and a bare system has none but C."""
        folder = os.path.join(os.path.dirname(self.prefix), "locales")
        if not os.path.isdir(os.path.join(folder, locale)):
            os.makedirs(folder, exist_ok=True)
            language, _, charset = locale.partition(".")
            subprocess.run(["localedef", "-i", language, "-f", charset,
                            os.path.join(folder, locale)],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
        return folder

    def _xdotool(self, *arguments):
        """xdotool's output, or "" when it does not answer in time: a search that meets a window
        being destroyed can hang, and the callers' waits must stay in charge of the time."""
        try:
            return subprocess.run(["xdotool", *arguments], env=self.env, capture_output=True,
                                  text=True, timeout=5).stdout
        except subprocess.TimeoutExpired:
            return ""

    def _windows(self, caption):
        return self._xdotool("search", "--name", f"^{caption}$").split()

    def window_names(self):
        names = []
        for window in self._xdotool("search", "--name", ".").split():
            name = self._xdotool("getwindowname", window).strip()
            if name:
                names.append(name)
        return names

    def answer(self, process, caption, answer):
        """Waits for the box under `caption`, presses the answer's key, waits for it to close."""
        def found():
            if process.poll() is not None:
                raise Failure(f"the launcher ended before a box [{caption}] was shown")
            return self._windows(caption)
        window = wait_until(found, 60,
                            lambda: f"a box [{caption}]; windows: {self.window_names()}")[0]
        # While a box is up, the launcher's sockets are open or to come: see whose they are.
        self.server_namespaces |= self.wineserver_namespaces()
        # The key goes to whichever window has the focus, so it is pressed only while this box
        # has it. A box that took its answer stays listed until the launcher next reads its
        # messages, after the downloads that follow; by then the focus has left it, and a key
        # pressed again would answer the next box.
        for attempt in range(5):
            try:
                subprocess.run(["xdotool", "windowfocus", window], env=self.env,
                               capture_output=True, timeout=10)
                # Without a window manager, give the focus a moment to arrive.
                time.sleep(0.3 * (attempt + 1))
                pressed = self._xdotool("getwindowfocus").strip() == window
                if pressed:
                    subprocess.run(["xdotool", "key", "--clearmodifiers", WINE_KEYS[answer]],
                                   env=self.env, capture_output=True, timeout=10)
            except subprocess.TimeoutExpired:
                continue
            try:
                wait_until(lambda: window not in self._windows(caption), 10 if pressed else 2,
                           "the box to close")
                return
            except Failure:
                continue
        raise Failure(f"the box [{caption}] did not close")

    def finish(self, process, seconds=60):
        try:
            return process.wait(seconds)
        except subprocess.TimeoutExpired:
            names = self.window_names()
            process.kill()
            process.wait()
            raise Failure(f"the launcher did not end; windows: {names}")

    def close(self):
        self._wine(["wineserver", "-k"])
        self.xvfb.terminate()
        self.xvfb.wait(10)
