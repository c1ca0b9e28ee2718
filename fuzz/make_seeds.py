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


def older_cubes(sections, framing1='0, 9999', framing2='0, 9999', script='TRAN\r\nSTOP\r\n',
                colours='21, 22, 23, 24'):
    """A file of the older cube layout: four lists of cube records, each given with its end
    record when it has one, two framing lists and what follows them."""
    keys = ('AUTOCUBE000:', 'AUTOCUBE200:', 'AUTOCUBE400:', 'AUTOCUBE600:')
    text = '"an older cube file"\r\nWIRECOLORS:\r\n' + colours + '\r\n'
    for key, records in zip(keys, sections):
        text += key + '\r\n' + ''.join(r + '\r\n' for r in records)
    return (text + 'AUTOFRAMING1:\r\n' + framing1 + '\r\nAUTOFRAMING2:\r\n' + framing2 +
            '\r\n' + script)


def cube(tag, x, y, z, turn=0, colour=40):
    return '%d, %d, %d, %d, %d, %d, %d, %d, %d' % (tag, x, y, z, x + 16, y + 16, z + 16, turn,
                                                   colour)


CUBE_END = '9999, 0, 0, 0, 0, 0, 0, 0, 0'


def curves(fine, records, colour=50, end=True, script='TRAN\r\nSTOP\r\n'):
    """A curved-element file: the fineness, curve records (21 numbers each) and the end
    record."""
    text = '"a curved element"\r\nWIRECOLORS:\r\n%s\r\nCURVFINENESS:\r\n%s\r\nCURVDATA:\r\n' % (
        colour, fine)
    for r in records:
        text += ', '.join(str(v) for v in r) + '\r\n'
    if end:
        text += ', '.join(['9999'] + ['0'] * 20) + '\r\n'
    return text + script


def arc(start=90, sweep=90, a=100, b=100, cx=0, cy=0, cz=0, tw0=0, twstep=0, twrad=0):
    return [start, sweep, a, b, cx, cy, cz, tw0, twstep, twrad]


def run_length(columns, fill=None):
    """A run-length file: for each column its runs (colour, length) as 10-byte records; the
    columns not given, up to 1125, one colour `fill` each (two records) when it is given."""
    out = b''
    for runs in columns:
        for colour, length in runs:
            out += struct.pack('<hff', 0, colour, length)
    if fill is not None:
        for _ in range(1125 - len(columns)):
            out += struct.pack('<hff', 0, fill, 819) + struct.pack('<hff', 0, fill, 1)
    return out


def column(*runs):
    """A column of runs (colour, length) whose lengths add up to 820, the last point alone."""
    runs = list(runs)
    colour, length = runs[-1]
    return runs[:-1] + [(colour, length - 1), (colour, 1)]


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

    seeds('oldercubes', {
        'old-tower.txt': shipped('old-tower.txt'),
        'one-each.txt': older_cubes([[cube(k + 1, 40 * k, 0, 0, k, 30 + k), CUBE_END]
                                     for k in range(4)],
                                    framing1='1, 4, 2, 9999', framing2='7, 9999',
                                    script=SCRIPT),
        'ends-first.txt': older_cubes([['9999, 1, 2, 3, 4, 5, 6, 3, 77'], [CUBE_END],
                                       [cube(1, 0, 0, 0), CUBE_END], [CUBE_END]]),
        'full-sections.txt': older_cubes([[cube(i + 1, 16 * (i % 20), 16 * (i // 20), 32 * k,
                                                 i % 4, 40 + 3 * k) for i in range(200)] +
                                          [CUBE_END] for k in range(4)]),
        'no-script.txt': older_cubes([[cube(1, 0, 0, 0), CUBE_END]] + [[CUBE_END]] * 3,
                                     script=''),
        'no-framing2.txt': older_cubes([[CUBE_END]] * 4).replace('AUTOFRAMING2:', 'FRAMING2:'),
        'tag-too-large.txt': older_cubes([['40000, 0, 0, 0, 1, 1, 1, 0, 40', CUBE_END]] +
                                         [[CUBE_END]] * 3),
        'field-no-number.txt': older_cubes([['1, 0, 0, zero, 1, 1, 1, 0, 40', CUBE_END]] +
                                           [[CUBE_END]] * 3),
        'framing-outside.txt': older_cubes([[CUBE_END]] * 4, framing1='10001, 2, 0, 9999'),
        'cut-short.txt': older_cubes([[cube(1, 0, 0, 0), CUBE_END]] + [[CUBE_END]] * 3)[:190],
    })
    quarter = [1] + arc() + arc(cz=50)
    seeds('curved', {
        'curv-bend.txt': shipped('curv-bend.txt'),
        'curv-ring.txt': shipped('curv-ring.txt'),
        'curv-vault.txt': shipped('curv-vault.txt'),
        'quarter-arcs.txt': curves(3, [quarter, [2] + arc(cx=200) + arc(cx=200, cz=50)],
                                   script=SCRIPT),
        'fineness-two.txt': curves(2, [[1] + arc(0, 180, 50, 80) + arc(0, 180, 50, 80, cz=9)]),
        'twist.txt': curves(5, [[1] + arc(tw0=0, twstep=10, twrad=20) +
                                arc(cz=50, tw0=180, twstep=-30, twrad=5)]),
        'end-first.txt': curves(4, []),
        'full-table.txt': curves(40, [[i + 1] + arc(cx=8 * i) + arc(cx=8 * i, cz=40)
                                      for i in range(100)], end=False),
        'past-8000.txt': curves(41, [[i + 1] + arc(cx=8 * i) + arc(cx=8 * i, cz=40)
                                     for i in range(100)], end=False),
        'fineness-one.txt': curves(1, [quarter]),
        'fineness-half.txt': curves('2.5', [quarter]),
        'fineness-huge.txt': curves('1e9', [quarter]),
        'no-curvdata.txt': curves(3, [quarter]).replace('CURVDATA:', 'CURVES:'),
        'no-script.txt': curves(3, [quarter], script=''),
        'field-no-number.txt': curves(3, [quarter]).replace(', 100, 100,', ', r, 100,', 1),
    })
    grey, sky = 8421504.0, 16764057.0
    seeds('runlength', {
        'one-colour.rle': run_length([], fill=grey),
        'stripes.rle': run_length([column((grey, 100), (sky, 300), (0, 420)),
                                   column((-1, 820)), column(*[(float(c), 41) for c in range(20)])],
                                  fill=sky),
        'one-point-runs.rle': run_length([[(float(y), 1) for y in range(820)]], fill=0),
        'empty.rle': b'',
        'part-record.rle': run_length([column((grey, 820))])[:25],
        'ends-early.rle': run_length([column((grey, 820)), column((sky, 820))]),
        **{'bad-%s.rle' % name: run_length([[(grey, 10), (c, n)]])
           for name, c, n in (('length-zero', grey, 0), ('length-half', grey, 2.5),
                              ('length-negative', grey, -3), ('length-nan', grey, float('nan')),
                              ('length-infinite', grey, float('inf')),
                              ('length-huge', grey, 1e30), ('colour-below', -2, 5),
                              ('colour-above', 16777216, 5), ('colour-half', 0.5, 5),
                              ('colour-nan', float('nan'), 5), ('past-column', grey, 811))},
        'trailing.rle': run_length([], fill=grey) + run_length([[(sky, 5)]]),
    })
    macros = shipped('cmacro.txt').decode('latin-1')
    post = 'st-post.txt\r\n'
    end = '9999, 0, 0, 0, 0\r\n'
    seeds('cmacro', {
        'cmacro.txt': macros,
        'ranges.txt': '"macros"\r\n' + post + '1, 6, 1, 10, 2\r\n6, 1, -1, 200, -1\r\n'
                      '2, 5, 3, 236, 1\r\n1, 3, 1, 1, -1\r\n4, 4, 1, 120, 0\r\n' + end,
        'end-first.txt': post + end + post + '1, 1, 1, 5, 0\r\n' + end,
        'no-section.txt': 'st-beam.txt\r\n1, 1, 1, 5, 0\r\n' + end,
        'quoted.txt': '"st-post.txt"\r\n"1", "2", "1", "7", "1"\r\n' + end,
        'forty-nine.txt': post + '1, 2, 1, 5, 1\r\n' * 49 + end,
        'fifty.txt': post + '1, 2, 1, 5, 1\r\n' * 50 + end,
        'cut-short.txt': post + '1, 2, 1\r\n',
        'no-number.txt': post + '1, x, 1, 5, 0\r\n' + end,
        'outside.txt': post + '1, 10001, 1, 5, 0\r\n' + end,
        'step-zero.txt': post + '1, 1, 0, 5, 0\r\n2, 2, 1, 6, 0\r\n' + end,
        'small-step.txt': post + '1, 3, 0.001, 5, 0\r\n' + end,
        'colours-out.txt': post + '1, 6, 1, 230, 5\r\n6, 1, -1, 5, -4\r\n1, 1, 1, 1e300, 0\r\n'
                           + end,
        'empty-faces.txt': post + '90, 100, 1, 5, 1\r\n' + end,
        'far.txt': post + '1, 1e300, 1, 5, 0\r\n' + end,
        'beyond-double.txt': post + '1, 1e400, 1, 5, 0\r\n' + end,
    })

    # The typed values: a tool's number (its place in the target's table), then the texts of
    # its boxes, one a line.
    tools = {'line': 0, 'quad': 1, 'ruled': 2, 'fill': 3, 'macro': 4, 'paint-face': 5,
             'outline-face': 6, 'painter-near': 7, 'painter-far': 8, 'painter-mean': 9,
             'red-plus': 10, 'blue-minus': 11, 'entry': 12, 'background': 13, 'ramp': 14}

    def typed(tool, *texts):
        return bytes([tools[tool]]) + '\n'.join(texts).encode('latin-1')

    seeds('typedvalues', {
        'line.txt': typed('line', '5', '4', '9'),
        'line-words.txt': typed('line', 'x', '4 top', ''),
        'line-fraction.txt': typed('line', '4.5', '5.5', '236.4'),
        'line-colour-fraction.txt': typed('line', '1', '2', '0.6'),
        'quad.txt': typed('quad', '1', '2', '3', '4', '4', '20'),
        'quad-steps.txt': typed('quad', '1', '2', '3', '4', '2.5', '20'),
        'quad-zero.txt': typed('quad', '1', '2', '3', '4', '0', '20'),
        'ruled.txt': typed('ruled', '5', '6', '8', '7', '10', '100'),
        'ruled-over.txt': typed('ruled', '5', '6', '8', '7', '100.4', '100'),
        'ruled-fraction.txt': typed('ruled', '5', '6', '8', '7', '2.5', '100'),
        'fill.txt': typed('fill', '1', '40'),
        'fill-large.txt': typed('fill', '1e400', '40'),
        'macro.txt': typed('macro', '1', '6', '1', '30', '-2'),
        'macro-step.txt': typed('macro', '1', '3', '0.5', '236', '1'),
        'macro-zero.txt': typed('macro', '1', '3', '0', '10', '1'),
        'paint-face.txt': typed('paint-face', '1'),
        'outline-face.txt': typed('outline-face', '10001'),
        'painter.txt': typed('painter-far', '6', '4'),
        'painter-mean.txt': typed('painter-mean', '1.5', '-3'),
        'painter-near.txt': typed('painter-near', '', 'abc'),
        'red-plus.txt': typed('red-plus', '10', '5'),
        'blue-minus.txt': typed('blue-minus', '256', '0.5'),
        'entry.txt': typed('entry', '5', '255', '0', '128'),
        'entry-outside.txt': typed('entry', '257', '1', '2', '3'),
        'background.txt': typed('background', '10', '20', '30'),
        'background-hex.txt': typed('background', '0x10', 'inf', 'nan'),
        'ramp.txt': typed('ramp', '10', '200', '100', '50', '20', '100', '200', '0'),
        'ramp-same.txt': typed('ramp', '7', '1', '2', '3', '7', '4', '5', '6'),
        'ramp-high.txt': typed('ramp', '230', '0', '0', '0', '256', '255', '255', '255'),
    })


if __name__ == '__main__':
    main()
