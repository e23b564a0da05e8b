#!/usr/bin/env python3
"""Runs scripts/check-installed-headers on a small installed include folder: it passes when every
header includes only installed ones, and fails, naming the header, the line and the include, when
one includes a header that was not installed."""

import os
import subprocess
import sys
import tempfile

SCRIPT = os.path.join(os.path.abspath(sys.argv[1]), "scripts/check-installed-headers")


def check(root):
    result = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
    return result.returncode, result.stdout


def write(root, path, text):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as out:
        out.write(text)


def main():
    failures = []
    with tempfile.TemporaryDirectory() as root:
        write(root, "platform/core/Types.h", "#pragma once\n#include <cstdint>\n")
        write(root, "component/StatusBar.h",
              '#pragma once\n#include "platform/core/Types.h"\n#include <string>\n')
        code, output = check(root)
        if code != 0:
            failures.append(f"installed headers that include installed ones pass:\n{output}")
        write(root, "component/PanelItem.h",
              '#pragma once\n\n#include "component/private/Geometry.h"\n')
        code, output = check(root)
        expected = "component/PanelItem.h:3: includes component/private/Geometry.h, which is not installed"
        if code != 1 or expected not in output:
            failures.append(f"{expected!r} fails the check:\n{output}")
    for failure in failures:
        print(f"FAILED: {failure}")
    print(f"{2 - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
