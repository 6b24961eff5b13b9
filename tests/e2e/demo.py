"""A demonstration of the real launcher: a local update server in a private network namespace
serves a small sample release, the launcher runs twice in a fresh folder, and what happened is
shown: the requests, the boxes and their answers, the files, the manifest, the game's arguments.

    demo.py --target native|wine --build BUILD_TREE

The launcher is the build tree's tests/e2e/launcher_loopback (its update server is 127.0.0.1),
the game the tests' stand-in. Natively the boxes are prompts on a pseudo-terminal; with
--target wine the Windows build runs under Wine in a virtual X display.
"""

import argparse
import os
import shutil
import sys

import e2e_support as e2e
import launcher_e2e as scenarios
from e2e_support import OK, YES


def show_run(title, target, server, folder, boxes):
    print(f"\n== {title}: launcher -w \"a b\"")
    texts = [None] * len(boxes)
    code, shown = target.run(folder, scenarios.ARGUMENTS, boxes)
    for (caption, answer), text in zip(boxes, shown or texts):
        print(f"   box [{caption}]" + (f" {text}" if text else "") + f" -> {answer}")
    if not boxes:
        print("   no box")
    for request in server.take_requests():
        print(f"   server got: {e2e.request_line(request)}")
    print(f"   exit code {code}")
    game = e2e.wait_until(lambda: scenarios.read(folder, scenarios.GAME_RECORD), 20,
                          "the game to start")
    print(f"   the game (the stand-in Dunmere.exe) was started with: {game.decode('latin-1')}")


def show_folder(target, folder):
    print(f"\n== the launcher's folder, {folder}")
    for root, _, files in sorted(os.walk(folder)):
        for name in sorted(files):
            path = os.path.join(root, name)
            print(f"   {os.path.relpath(path, folder):24} {os.path.getsize(path):8} bytes")
    manifest = scenarios.read(folder, "modified.txt") or b""
    print("\n== modified.txt (CR LF line ends)")
    for line in manifest.decode("latin-1").splitlines():
        print(f"   {line}")
    viewer = scenarios.read(folder, target.viewer_record)
    if viewer is not None:
        print(f"\n== the update history was opened (by a stand-in viewer) as: {viewer.decode('latin-1')}")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--target", choices=["native", "wine"], default="native")
    parser.add_argument("--build", required=True)
    options = parser.parse_args()
    build = os.path.abspath(options.build)
    suffix = ".exe" if options.target == "wine" else ""
    launcher = os.path.join(build, "tests", "e2e", "launcher_loopback" + suffix)
    game = os.path.join(build, "tests", "e2e", "Dunmere.exe")
    work = os.path.join(build, "demo")
    e2e.enter_network_namespace()

    shutil.rmtree(work, ignore_errors=True)
    folder = os.path.join(work, "Brenmoor")
    os.makedirs(folder)
    os.chdir(work)
    server = e2e.Update_Server()
    server.files = scenarios.release_v1()
    server.start()
    print("update server on 127.0.0.1:80 in a private network namespace, serving filelist_v1.txt:")
    for line in scenarios.LIST_V1.decode("ascii").splitlines():
        print("   " + line.replace("\t", " <TAB> "))
    kind = scenarios.Native_Target if options.target == "native" else scenarios.Wine_Target
    target = kind(launcher, game, work)
    target.install(folder)
    try:
        show_run("first run", target, server, folder,
                 [(scenarios.PRODUCT, YES), (scenarios.downloaded(3), YES), (scenarios.PRODUCT, OK)])
        show_folder(target, folder)
        os.remove(os.path.join(folder, scenarios.GAME_RECORD))
        show_run("second run, nothing new", target, server, folder, [])
    finally:
        target.close()
        server.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
