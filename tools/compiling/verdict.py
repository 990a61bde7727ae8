"""How a check of the sources ends: each fault on the error stream and a failing status, or, with none, its stamp."""
import pathlib
import sys


def settle(stamp, faults):
    """Prints the faults and answers 1 where there is any; otherwise touches the stamp and answers 0."""
    faults = list(faults)
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        return 1
    pathlib.Path(stamp).touch()
    return 0
