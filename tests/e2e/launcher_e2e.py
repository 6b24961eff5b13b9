"""End-to-end scenarios of the real launcher against a local update server.

    launcher_e2e.py --target native|wine --launcher PATH --game PATH --work FOLDER

The launcher is a build whose update server is 127.0.0.1; the game is the tests' stand-in,
which writes the parameters it got to Dunmere_arguments.txt. A copy of it opens the update
history and so writes its own record: under Wine viewer.exe through the .txt association
(viewer_arguments.txt), natively xdg-open on the PATH (xdg-open_arguments.txt). Everything
runs in a private network namespace. Each scenario has a folder of its own, set up by itself
(installed_v1 puts a first run's files in place), so a failure in one leaves the others as
they were.
"""

import argparse
import os
import shutil
import sys
import time

import e2e_support as e2e
from e2e_support import NO, OK, YES, Failure

ERROR = "エラー"
PRODUCT = "Brenmoor"
SAVE_ERROR = "ダウンロードエラー"
QUESTION = "更新があるようです。ダウンロードしますか？"
SHOW_HISTORY = "更新履歴を確認しますか？"
GAME_STARTS = "ゲームを起動します"
SAVE_FAILED = "missing/note.txt" + "の保存に失敗しました"


def downloaded(count):
    return f"{count}個のファイルをダウンロード"


GAME_RECORD = "Dunmere_arguments.txt"
ARGUMENTS = ["-w", "a b"]
GAME_ARGUMENTS = b'-w "a b"'

README = b"Brenmoor\nsecond line\n"
STAGE = b"\x00\x01\r\n\x1a\xff\n"
HISTORY = b"1: the first release\n"
LIST_V1 = b"readme.txt\t0\t1\ndata/\ndata/stage.bin\t1\t1\nupdate.txt\t0\t1\n"
# The file-list request, in the four pieces that run together on the wire.
LIST_REQUEST = (b"GET /~veskor/product/brenmoor/download/filelist_v1.txt HTTP/1.0\r\n"
                b"Content-Type:application/x-www-form-urlencoded\r\n"
                b"Content-Length: 0\r\n\r\n"
                b"\r\n\r\n")
MANIFEST_V1 = b"3\r\nreadme.txt\r\n1\r\ndata/stage.bin\r\n1\r\nupdate.txt\r\n1\r\n"


def release_v1():
    return {"filelist_v1.txt": LIST_V1, "readme.txt": README, "stage.bin": STAGE,
            "update.txt": HISTORY}


def release_v2():
    files = release_v1()
    files["filelist_v1.txt"] = LIST_V1.replace(b"readme.txt\t0\t1", b"readme.txt\t0\t2")
    files["readme.txt"] = b"second release\n"
    return files


def release_with_unsavable_file():
    files = release_v1()
    # No directory line for "missing/": the file cannot be created.
    files["filelist_v1.txt"] = LIST_V1 + b"missing/note.txt\t0\t1\n"
    files["note.txt"] = b"note\n"
    return files


def read(folder, name):
    try:
        with open(os.path.join(folder, name), "rb") as f:
            return f.read()
    except OSError:
        return None


def expect(condition, message):
    if not condition:
        raise Failure(message)


def expect_bytes(folder, name, wanted):
    got = read(folder, name)
    expect(got == wanted, f"{name}: wanted {wanted!r}, got {got!r}")


class Run:
    """The runs of one scenario in its own folder: clears the stand-in's output first, checks
    what every run must show. Every negative check looks only after the launcher and all it
    started have ended (target.settle), and counts the server's connections only once each has
    been taken (Update_Server.take_connections)."""

    def __init__(self, target, server, folder):
        self.target, self.server, self.folder = target, server, folder

    def __call__(self, boxes, place=None, game=True, arguments=ARGUMENTS,
                 game_arguments=GAME_ARGUMENTS, **options):
        arguments_file = os.path.join(self.folder, GAME_RECORD)
        if os.path.exists(arguments_file):
            os.remove(arguments_file)
        code, texts = self.target.run(place or self.folder, arguments, boxes, **options)
        expect(code == 0, f"exit code {code}")
        for temporary in ("listtmp", "dtmp"):
            expect(read(self.folder, temporary) is None, f"{temporary} left behind")
        if game:
            e2e.wait_until(lambda: read(self.folder, GAME_RECORD) is not None, 20,
                           "the game to start")
            # The stand-in creates its record before it writes it: read it once it has ended.
            self.target.settle()
            expect_bytes(self.folder, GAME_RECORD, game_arguments)
        else:
            self.target.settle()
            expect(read(self.folder, GAME_RECORD) is None, "the game was started")
        self.connections = self.server.take_connections()
        self.raw_requests = self.server.take_requests()
        return texts, [e2e.request_line(r) for r in self.raw_requests]


def installed_v1(folder):
    """Puts into `folder` what the first run of release 1 leaves there."""
    os.makedirs(os.path.join(folder, "data"), exist_ok=True)
    for name, data in (("readme.txt", README.replace(b"\n", b"\r\n")),
                       ("data/stage.bin", STAGE),
                       ("update.txt", HISTORY.replace(b"\n", b"\r\n")),
                       ("filelist.txt", LIST_V1.replace(b"\n", b"\r\n")),
                       ("modified.txt", MANIFEST_V1)):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)


def fetched(*names):
    return ["GET " + e2e.DOWNLOAD_DIRECTORY + name + " HTTP/1.0" for name in names]


def first_run(run, server):
    server.files = release_v1()
    texts, requests = run([(PRODUCT, YES), (downloaded(3), YES), (PRODUCT, OK)])
    if texts is not None:
        expect(texts == [QUESTION, SHOW_HISTORY, GAME_STARTS], f"box texts {texts}")
    expect(requests == fetched("filelist_v1.txt", "readme.txt", "stage.bin", "update.txt"),
           f"requests {requests}")
    expect(run.raw_requests[0] == LIST_REQUEST, f"the list request {run.raw_requests[0]!r}")
    expect_bytes(run.folder, "readme.txt", README.replace(b"\n", b"\r\n"))
    expect_bytes(run.folder, "data/stage.bin", STAGE)
    expect_bytes(run.folder, "update.txt", HISTORY.replace(b"\n", b"\r\n"))
    expect_bytes(run.folder, "filelist.txt", LIST_V1.replace(b"\n", b"\r\n"))
    expect_bytes(run.folder, "modified.txt", MANIFEST_V1)
    opened = e2e.wait_until(lambda: read(run.folder, run.target.viewer_record), 20,
                            "the history to open")
    expect(run.target.opened_history(opened), f"the viewer got {opened!r}")


def nothing_new(run, server):
    installed_v1(run.folder)
    server.files = release_v1()
    _, requests = run([])
    expect(requests == fetched("filelist_v1.txt"), f"requests {requests}")
    expect_bytes(run.folder, "modified.txt", MANIFEST_V1)


def refusal(run, server):
    installed_v1(run.folder)
    server.files = release_v2()
    texts, requests = run([(PRODUCT, NO)])
    expect(requests == fetched("filelist_v1.txt"), f"requests {requests}")
    expect_bytes(run.folder, "readme.txt", README.replace(b"\n", b"\r\n"))
    expect_bytes(run.folder, "modified.txt", MANIFEST_V1)


def server_down(run, server):
    installed_v1(run.folder)
    server.stop()
    try:
        run([])
    finally:
        server.start()
    expect_bytes(run.folder, "modified.txt", MANIFEST_V1)


def save_failure(run, server):
    installed_v1(run.folder)
    server.files = release_with_unsavable_file()
    texts, requests = run([(PRODUCT, YES), (SAVE_ERROR, OK)])
    if texts is not None:
        expect(texts == [QUESTION, SAVE_FAILED], f"box texts {texts}")
    expect(requests == fetched("filelist_v1.txt", "note.txt"), f"requests {requests}")
    expect_bytes(run.folder, "modified.txt",
                 b"4" + MANIFEST_V1[1:] + b"missing/note.txt\r\nfailure\r\n")


def no_terminal(run, server):
    """Natively without a terminal every box fails: the question counts as a refusal."""
    installed_v1(run.folder)
    server.files = release_v2()
    _, requests = run(None)
    expect(requests == fetched("filelist_v1.txt"), f"requests {requests}")
    expect_bytes(run.folder, "readme.txt", README.replace(b"\n", b"\r\n"))


class Native_Target:
    name = "native"
    viewer_record = "xdg-open_arguments.txt"

    def __init__(self, launcher, game, work):
        self.launcher, self.game, self.work = launcher, game, work
        tools = os.path.join(work, "bin")
        os.makedirs(tools)
        shutil.copy(game, os.path.join(tools, "xdg-open"))
        os.environ["PATH"] = tools + os.pathsep + os.environ["PATH"]
        # The game and the viewer run in sessions of their own and outlive the launcher.
        e2e.adopt_orphans()

    def install(self, folder):
        shutil.copy(self.launcher, os.path.join(folder, "launcher"))
        shutil.copy(self.game, os.path.join(folder, "Dunmere.exe"))

    def opened_history(self, arguments):
        return arguments == b"update.txt"

    def run(self, folder, arguments, boxes):
        launcher = os.path.join(folder, "launcher")
        if boxes is None:
            return e2e.run_without_terminal(launcher, arguments), None
        terminal = e2e.Terminal_Run(launcher, arguments)
        try:
            texts = [terminal.answer(caption, answer) for caption, answer in boxes]
            return terminal.finish(), texts
        finally:
            terminal.kill()

    def settle(self):
        e2e.reap_orphans()

    def close(self):
        pass


def windows_path(path):
    return "Z:" + path.replace("/", "\\")


class Wine_Target:
    name = "wine"
    viewer_record = "viewer_arguments.txt"

    def __init__(self, launcher, game, work):
        self.launcher, self.game, self.work = launcher, game, work
        self.display = e2e.Wine_Display(work)
        # The drives of the scenarios cdrom and drive_root, each its scenario's own folder:
        # a drive takes effect only for the programs after a restart, so both are mapped now.
        self.disc = os.path.join(work, scenario_folder(cdrom))
        self.root = os.path.join(work, scenario_folder(drive_root))
        for folder in (self.disc, self.root):
            os.makedirs(folder)
        self.display.map_drive("d", self.disc, "cdrom")
        self.display.map_drive("e", self.root, "hd")
        # A text file opens in the viewer, whose window would take the focus from the boxes.
        viewer = os.path.join(work, "viewer.exe")
        shutil.copy(game, viewer)
        self.display.registry_default(r"HKCR\.txt", "brenmoor.history")
        self.display.registry_default(r"HKCR\brenmoor.history\shell\open\command",
                                      f'"{windows_path(viewer)}" "%1"')
        self.display.restart()

    def opened_history(self, arguments):
        return arguments.strip(b'"').lower().endswith(b"\\update.txt")

    def install(self, folder):
        shutil.copy(self.launcher, os.path.join(folder, "launcher.exe"))
        shutil.copy(self.game, os.path.join(folder, "Dunmere.exe"))

    def run(self, place, arguments, boxes, locale=None):
        if os.path.isabs(place):
            place = windows_path(place)
        process = self.display.start(place + "\\launcher.exe" if not place.endswith("\\")
                                     else place + "launcher.exe", arguments, locale)
        try:
            for caption, answer in boxes:
                self.display.answer(process, caption, answer)
            return self.display.finish(process), None
        except Failure:
            # A box left up would be found by the next scenario's search: end every program.
            process.kill()
            process.wait()
            self.display.restart()
            raise

    def settle(self):
        self.display.settle()

    def close(self):
        self.display.close()


def cdrom(run, server):
    """From a drive that Wine reports as a CD-ROM: its error box, no update check, no game.
    With nothing to serve, a launcher that went on would start the game at once."""
    run([(ERROR, OK)], place="D:\\", game=False)
    expect(run.connections == 0, f"{run.connections} connections to the server")


def drive_root(run, server):
    """From a drive's root: the root itself is made current, files and game go there."""
    server.files = release_v1()
    _, requests = run([(PRODUCT, NO)], place="E:\\")
    expect(requests == fetched("filelist_v1.txt"), f"requests {requests}")
    expect_bytes(run.folder, "filelist.txt", LIST_V1.replace(b"\n", b"\r\n"))


def run_in_subfolder(run, server, name, **options):
    """One run from a fresh folder `name` inside the scenario's (which holds a game of its
    own), the server down, so that no box is shown."""
    folder = os.path.join(run.folder, name)
    os.makedirs(folder)
    run.target.install(folder)
    server.stop()
    try:
        Run(run.target, server, folder)([], **options)
    finally:
        server.start()


def japanese_names(run, server):
    """A folder and arguments in Japanese under Wine's code page 932: the launcher's path,
    unquoted on its command line, holds double-byte characters and its folder is made current
    through them; 表 (0x95 0x5C) before a quote reaches the game byte for byte."""
    run_in_subfolder(run, server, "ゲーム", arguments=["-w", "ゲーム 表"],
                     game_arguments='-w "ゲーム 表"'.encode("cp932"), locale="ja_JP.UTF-8")


def western_names(run, server):
    """Under Wine's code page 1252, a folder "Café" whose last byte (0xE9) would open a pair in
    code page 932: the launcher updates that folder, not the one around it, and starts that
    folder's game. The argument reaching the game as 1252 bytes shows the code page."""
    cafe = Run(run.target, server, os.path.join(run.folder, "Café"))
    os.makedirs(cafe.folder)
    run.target.install(cafe.folder)
    server.files = release_v1()
    _, requests = cafe([(PRODUCT, YES), (downloaded(3), NO)], arguments=["-w", "Café"],
                       game_arguments=b"-w Caf\xe9", locale="en_US.UTF-8")
    expect(requests == fetched("filelist_v1.txt", "readme.txt", "stage.bin", "update.txt"),
           f"requests {requests}")
    expect_bytes(cafe.folder, "data/stage.bin", STAGE)
    expect_bytes(cafe.folder, "modified.txt", MANIFEST_V1)
    for name in ("filelist.txt", "modified.txt", "readme.txt"):
        expect(read(run.folder, name) is None, f"{name} written to the folder around Café")


def utf8_names(run, server):
    """Natively, a folder and arguments in UTF-8 that end in bytes code page 932 would take for
    lead bytes (起動 ends in 0x95, с in 0x81): the folder itself is made current, and each
    argument reaches the game whole."""
    run_in_subfolder(run, server, "起動", arguments=["テスト", "с x", "с"],
                     game_arguments='テスト "с x" с'.encode())


def wineserver_inside(run, server):
    """Wine's sockets belong to its wineserver: it must be the one inside this namespace."""
    display = run.target.display
    display.server_namespaces = set()
    server.files = release_v1()
    run([(PRODUCT, NO)])
    own = os.readlink("/proc/self/ns/net")
    found = display.server_namespaces
    expect(found == {own}, f"wineservers seen in {found}, this run in {own}")


def scenario_folder(scenario):
    """The folder of a scenario's own, named after it; the blank puts one into every path."""
    return scenario.__name__.replace("_", " ")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--target", choices=["native", "wine"], required=True)
    parser.add_argument("--launcher", required=True)
    parser.add_argument("--game", required=True)
    parser.add_argument("--work", required=True)
    options = parser.parse_args()
    for name in ("launcher", "game", "work"):
        setattr(options, name, os.path.abspath(getattr(options, name)))
    e2e.enter_network_namespace()

    shutil.rmtree(options.work, ignore_errors=True)
    os.makedirs(options.work)
    os.chdir(options.work)
    server = e2e.Update_Server()
    server.start()
    kind = Native_Target if options.target == "native" else Wine_Target
    target = kind(options.launcher, options.game, options.work)

    scenarios = [first_run, nothing_new, refusal, server_down, save_failure]
    if options.target == "native":
        scenarios += [no_terminal, utf8_names]
    else:
        scenarios += [wineserver_inside, cdrom, drive_root, japanese_names, western_names]

    passed = failed = 0
    try:
        for scenario in scenarios:
            started = time.monotonic()
            # Each scenario starts from a folder of its own and a server that has served
            # nothing, whatever the one before left.
            folder = os.path.join(options.work, scenario_folder(scenario))
            os.makedirs(folder, exist_ok=True)
            target.install(folder)
            server.files = {}
            server.take_connections()
            server.take_requests()
            try:
                scenario(Run(target, server, folder), server)
                passed += 1
                print(f"ok   {target.name} {scenario.__name__} "
                      f"({time.monotonic() - started:.1f} s)", flush=True)
            except Failure as failure:
                failed += 1
                print(f"FAIL {target.name} {scenario.__name__}: {failure}", flush=True)
    finally:
        target.close()
        server.stop()
    print(f"e2e: {passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
