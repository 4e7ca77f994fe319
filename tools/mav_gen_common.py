"""What the generators of MAVLink tables share: their command line and the atomic write of the output."""

import argparse
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def parse_args(doc, default_out):
    """--xml (the message set, default ../shared/mavlink/common.xml) and --out (default_out below the root)."""
    parser = argparse.ArgumentParser(description=doc.splitlines()[0])
    parser.add_argument("--xml", default=os.path.join(ROOT, "..", "shared", "mavlink", "common.xml"))
    parser.add_argument("--out", default=os.path.join(ROOT, *default_out.split("/")))
    return parser.parse_args()


def write_generated(path, text):
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)
    os.replace(tmp, path)
