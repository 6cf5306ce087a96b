#!/usr/bin/env python3
"""Puts the named entries of every resource directory of a PE file in ordinal order.

The linker merges resource sections with names ordered without regard to case, so a name
holding "_" can sit before a letter in the same place ("TODO_PAL.BMP" before
"TODOCUSTOM.BMP"). The loader finds names by a binary search that compares code units
exactly, and then misses such resources. Entries only point at their data, so swapping
them in place is safe; running this twice changes nothing."""
import struct
import sys

RESOURCE_TABLE = 2


def resource_section(image):
    pe = struct.unpack_from('<I', image, 0x3C)[0]
    if image[pe:pe + 4] != b'PE\0\0':
        raise ValueError('not a PE file')
    sections = struct.unpack_from('<H', image, pe + 6)[0]
    optional_size = struct.unpack_from('<H', image, pe + 20)[0]
    optional = pe + 24
    magic = struct.unpack_from('<H', image, optional)[0]
    tables = optional + (112 if magic == 0x20B else 96)
    rva, size = struct.unpack_from('<II', image, tables + 8 * RESOURCE_TABLE)
    if not rva or not size:
        return None
    header = optional + optional_size
    for index in range(sections):
        at = header + 40 * index
        virtual_size, virtual_address, _, raw_pointer = struct.unpack_from('<IIII', image, at + 8)
        if virtual_address <= rva < virtual_address + max(virtual_size, 1):
            return raw_pointer + (rva - virtual_address)
    raise ValueError('resource table outside every section')


def name_units(image, base, entry):
    name = struct.unpack_from('<I', entry, 0)[0] & 0x7FFFFFFF
    length = struct.unpack_from('<H', image, base + name)[0]
    return struct.unpack_from('<%dH' % length, image, base + name + 2)


def sort_directory(image, base, offset, depth):
    if depth > 3:
        raise ValueError('resource directories nest too deep')
    named, numbered = struct.unpack_from('<HH', image, base + offset + 12)
    first = base + offset + 16
    entries = [bytes(image[first + 8 * i:first + 8 * i + 8]) for i in range(named + numbered)]
    keyed = sorted(entries[:named], key=lambda entry: name_units(image, base, entry))
    changed = keyed != entries[:named]
    for i, entry in enumerate(keyed):
        image[first + 8 * i:first + 8 * i + 8] = entry
    for entry in keyed + entries[named:]:
        target = struct.unpack_from('<I', entry, 4)[0]
        if target & 0x80000000:
            changed |= sort_directory(image, base, target & 0x7FFFFFFF, depth + 1)
    return changed


def main(paths):
    for path in paths:
        with open(path, 'rb') as file:
            image = bytearray(file.read())
        base = resource_section(image)
        if base is None or not sort_directory(image, base, 0, 0):
            continue
        with open(path, 'wb') as file:
            file.write(image)


if __name__ == '__main__':
    main(sys.argv[1:])
