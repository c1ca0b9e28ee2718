#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets (fuzz/corpus/<reader>/seed-*): files of the
shipped data set and small hand-made files. Other files of a corpus (crash-*, kept-*) are
inputs that fuzzing found, each kept with the fix it needed; this script leaves them alone.

Run from the top folder:  python3 fuzz/make_seeds.py
"""
import glob
import os
import shutil
import struct

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CORPUS = os.path.join(TOP, 'fuzz', 'corpus')
DATAH = os.path.join(TOP, 'data', 'datah')


def shipped(name):
    with open(os.path.join(DATAH, name), 'rb') as f:
        return f.read()


def seeds(reader, files):
    folder = os.path.join(CORPUS, reader)
    os.makedirs(folder, exist_ok=True)
    for old in glob.glob(os.path.join(folder, 'seed-*')):
        os.remove(old)
    for name, data in files.items():
        if isinstance(data, str):
            data = data.encode('latin-1')
        with open(os.path.join(folder, 'seed-' + name), 'wb') as f:
            f.write(data)


SCRIPT = ('\r\nTRAN\r\nZWRAP:\r\n1,8,90,4,0,32\r\n9999,0,0,0,0,0\r\n'
          'TRAN\r\nRESIZE:\r\n1,8,2,2,2\r\n9999,0,0,0,0\r\n'
          'TRAN\r\nSTEP10TRANSLATE:\r\n1,95,1,2,3\r\n9999,0,0,0,0\r\n'
          'TRAN\r\nXROTATETRANSLATE:\r\n1,8,45,0,0,10\r\n9999,0,0,0,0,0\r\n'
          'TRAN\r\nZTRANSFORMATIONS:\r\n3,"12.5"\r\n9999,0\r\n'
          'TRAN\r\nSTOP\r\n')


def design(*records):
    return ''.join(','.join(['"%s"' % r[0]] + [str(v) for v in r[1:]]) + '\r\n'
                   for r in records)


def main():
    seeds('itemstream', {
        'start.txt': shipped('start.txt'),
        'st-post.txt': shipped('st-post.txt'),
        'quoted.txt': '"a, b",c\r\n"open\r\n5,,\r\n 7 ,"8"junk,\r\n\r\n',
        'numbers.txt': '1850.,-1849,.5,1E-05,1.79769313486232E+308,1e400,-32768,32767,40000\n',
        'lone-cr.txt': 'x\ry,"z\r',
        'empty.txt': '',
    })
    seeds('numbers', {name: text for name, text in {
        'written.txt': '1850.', 'negative.txt': '-1849', 'point.txt': '.5',
        'exponent.txt': '1E-05', 'largest.txt': '-1.79769313486232E+308',
        'exact-largest.txt': '1.7976931348623157e308', 'beyond.txt': '1e400',
        'tiny.txt': '1e-400', 'hex.txt': '0x10', 'blanks.txt': ' 12 \r\n', 'half.txt': '2.5',
        'long.txt': '123456789012345678901234567890', 'odd.txt': '4503599627370497',
        'junk.txt': '12a',
    }.items()})
    seeds('element', {
        'st-post.txt': shipped('st-post.txt'),
        'st-beam.txt': shipped('st-beam.txt'),
        'st-roof.txt': shipped('st-roof.txt'),
        'st-grid.txt': shipped('st-grid.txt'),
        'st-panels-1or-full.txt': shipped('st-panels-1or-full.txt'),
        'st-panels-2door-left.txt': shipped('st-panels-2door-left.txt'),
        'st-panels-4door-full.txt': shipped('st-panels-4door-full.txt'),
        'post-with-script.txt': shipped('st-post.txt') + SCRIPT.encode(),
    })
    seeds('cuberows', {
        'ax-axes.txt': shipped('ax-axes.txt'),
        'ay-markers.txt': shipped('ay-markers.txt'),
        'az-cube.txt': shipped('az-cube.txt'),
    })
    start = shipped('start.txt').decode('latin-1')
    seeds('startconfig', {
        'start.txt': start,
        'no-background.txt': start.replace('BACKGROUNDCOLOR:', 'BACKGROUND:'),
        'cube-group.txt': start.replace('ay-markers.txt', 'az-cube.txt'),
    })
    with open(os.path.join(TOP, 'data', 'pals', 'standard.pal'), 'rb') as f:
        standard = f.read()
    extremes = b''.join(struct.pack('<hhhh', 0, (-32768, 32767, 300, -1)[i % 4],
                                    (i * 7) % 256, -(i % 3)) for i in range(236))
    seeds('palette', {
        'standard.pal': standard,
        'short.pal': standard[:100],
        'extremes.pal': extremes,
    })
    seeds('bmp', {os.path.basename(p): open(p, 'rb').read()
                  for p in sorted(glob.glob(os.path.join(TOP, 'tests', 'bmp', '*.bmp')))})
    seeds('designruns', {
        'house.txt': design(('girder', 1, 8, 8, 41, 90, 0, 0, 16, 4, 64),
                            ('girder', 49, 8, 104, 42, 0, 0, 0, 16, 4, 64),
                            ('girder', 91, 104, 8, 43, 0, 270, 16, 16, 1, 64),
                            ('panel', 1, 0, 104, 1, 0, 270, 0, 208, 2, 64),
                            ('panel', 43, 592, 104, 19, 0, 90, 592, 0, 2, 64),
                            ('roof', 1, 104, 104, 0, 0, 0, 0, 0, 4, 64)),
        'largest.txt': design(('girder', 1, 8, 8, 41, 90, 0, 0, 16, 4, 64),
                              ('girder', 2, '1.7976931348623157e308', 8, 41, 90, 0, 0, 16, 4,
                               64),
                              ('girder', 49, 8, 104, 42, 0, 0, 0, 16, 4, 64)),
        'cut-short.txt': design(('panel', 1, 0, 104, 1, 0, 270, 0, 208, 2, 64)) +
        '"girder",10,200,',
        'odd-kinds.txt': design(('tower', 1, 8, 8, 99, 90, 45, 0, 16, 4, 64),
                                ('panel', 1, 0, 104, 38, 0, 180, 0, 208, 2, 64)),
    })
    seeds('viewfile', {
        'view.txt': '"1500","-1200","900","100","50","200",".07","150","-250"\r\n',
        'two-lines.txt': '"1500","-1200","900","100","50"\r\n"200",".07","150","-250"\r\n',
        'largest.txt': '"1.79769313486232E+308","-1200","900","100","50","200",".07","150",'
                       '"-250"\r\n',
        'eye-on-focus.txt': '0,0,0,0,0,0,0,0,0\n',
        'short.txt': '"1500","-1200"\r\n',
    })


if __name__ == '__main__':
    main()
