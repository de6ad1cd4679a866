"""Every PDF that the statistics windows open from pdf/est/ is there and is a
whole PDF. Run alone (python3 test_pdf_est.py --count) to print the faults."""
import os
import re
import unittest

import check

# The university statistics window's seven buttons and the FP statistics window's two.
DOCUMENTOS = ['PreciosMatricula.pdf', 'NotaMedia.pdf', 'Movilidad.pdf', 'Tasa_Rendimiento.pdf', 'Becas.pdf',
              'ResumenInsercion.pdf', 'CompletoInsercion.pdf',
              'SeguimientoTitulados_FP.pdf', 'InsercionLaboralTitulados_FP.pdf']


def pdf_fault(b):
    """Why the bytes are not a whole PDF, or None."""
    if not b.startswith(b'%PDF-') or not b.rstrip().endswith(b'%%EOF'):
        return 'not a PDF'
    m = re.search(rb'startxref\s+(\d+)\s+%%EOF\s*$', b)
    if not m or not b[int(m.group(1)):].startswith(b'xref'):
        return 'startxref does not point at the cross-reference table'
    for k, off in enumerate(re.findall(rb'(\d{10}) 00000 n ', b[int(m.group(1)):]), 1):
        if not b[int(off):].startswith(b'%d 0 obj' % k):
            return 'object %d not at its offset' % k
    return None


def faults(data=check.DATA):
    out = []
    for name in DOCUMENTOS:
        path = os.path.join(data, 'pdf', 'est', name)
        if not os.path.exists(path):
            out.append('pdf/est/%s missing' % name)
            continue
        with open(path, 'rb') as f:
            why = pdf_fault(f.read())
        if why:
            out.append('pdf/est/%s: %s' % (name, why))
    return out


class StatisticsDocuments(unittest.TestCase):
    def test_every_document_is_there(self):
        self.assertEqual(faults(), [])

    def test_a_cut_document_is_noticed(self):
        import gen
        whole = gen.make_pdf([(12, 'Texto')])
        self.assertIsNone(pdf_fault(whole))
        self.assertIsNotNone(pdf_fault(whole[:-30]))
        self.assertIsNotNone(pdf_fault(whole.replace(b'4 0 obj', b'4 0 ob ')))


if __name__ == '__main__':
    check.checker_main(faults, 'document')
