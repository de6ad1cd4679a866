"""Command line shared by the checkers of the data rules (tools/data/*/test_*.py)."""
import os
import sys
import unittest


def checker_main(faults, what):
    """The unit tests, or with --count [DATA] the faults found in a data folder and their number."""
    if '--count' not in sys.argv:
        unittest.main()
        return
    args = sys.argv[sys.argv.index('--count') + 1:]
    found = faults(os.path.abspath(args[0])) if args else faults()
    print('\n'.join(found))
    print('%d %s fault(s)' % (len(found), what))
