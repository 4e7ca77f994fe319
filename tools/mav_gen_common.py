"""What the generators of MAVLink tables share: their command line and the atomic write of the output."""

import argparse
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


# The MAVLink message set pinned in the repository (third_party/README.md).
MESSAGE_SET = os.path.join(ROOT, "third_party", "mavlink", "common.xml")


def parse_args(doc, default_out):
    """--xml (the message set, default third_party/mavlink/common.xml) and --out (default_out below the root)."""
    parser = argparse.ArgumentParser(description=doc.splitlines()[0])
    parser.add_argument("--xml", default=MESSAGE_SET,
                        help="the message set to read (default: third_party/mavlink/common.xml)")
    parser.add_argument("--out", default=os.path.join(ROOT, *default_out.split("/")),
                        help="the file to write (default: %s)" % default_out)
    return parser.parse_args()


def write_generated(path, text):
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)
    os.replace(tmp, path)
