"""Facts about the twenty degrees taught at the most universities in 2022/23:
which universities teach them (each university's own degree list) and the
range of the cut-off marks of the public universities, in tenths of a point.
The generator takes these lists as they are; test_notas.py checks the data
against them."""

PUBLICAS = ('ual uca uco ugr uhu uja uma upo us uz uov uib ull ulpgc ucan uclm ubu ule usal uva ub uab upf '
            'udg udl urv uex usc udc uvi ur ucm uam uc3m uah urjc um upna uv ua uji umh ehu')
EDUCACION = ('ual uca uco ugr uhu uja uma us uz uov uib ull ulpgc ucan uclm ubu ule usal uva ub uab udg udl '
             'urv uex usc udc uvi ur ucm uam uah urjc um upna uv ua uji ehu ugrce ugrme '
             'loy usj uneat upsa uemc ucav url uvic uic uao comillas ceu uem ufv neb uax ucjc ucam unav '
             'uch ucv uev deu mon unir viu')

# degree code -> universities (keys of universidades.tsv)
UNIVERSIDADES = {
    101: 'ucm ub upv us ugr ehu usal uma um ull uclm uvi uz umh urjc',
    104: 'uca uco ugr uhu uma us uz uov uib ull ulpgc ucan uclm ule usal uva ub uab upf udg udl urv uex '
         'usc ucm uam uah um uv ua uji ehu unav',
    201: 'ual uca ugr uja uma us uz uov uib ull ucan usal uva ub uab upc uex usc udc ur ucm uam urjc um uv '
         'ua ehu uned',
    204: 'ucm uam ub uab uv us ugr uco usal uva uz uov ucan usc ehu um ull uib uex uned',
    205: 'ual uca uco ugr uhu uja uma us uz uov uib ull uclm ubu usal uva ub uab udg urv uex usc udc uvi '
         'ur ucm uam uah um uv ua uji ehu url unav uned',
    207: 'uco ugr uja uma us uov uib ull ule usal ub uab udg uex usc udc uvi ucm uam uah um uv ua ehu unav',
    301: PUBLICAS + ' upct upv ugrce ugrme loy usj uneat upsa uemc ucav ie url uvic uic uao comillas ceu '
         'uem ufv neb uax ucjc cunef ucam unav uch ucv uev deu mon uoc unir uned udima viu',
    302: 'ual ugr uhu uma upo us uz uov uib ull ulpgc ucan uclm ule usal uva ub uab upf udg udl urv uex usc '
         'udc uvi ur ucm uam uc3m uah urjc um upna uv ua uji umh ehu loy ie ceu unav deu uoc uned',
    310: PUBLICAS + ' loy usj ucav ie url uic uao comillas ceu uem ufv neb uax ucjc cunef ucam unav uch '
         'ucv deu uoc unir uned udima',
    314: EDUCACION,
    315: EDUCACION,
    318: 'us uma ucm urjc uc3m uab upf uv ehu usc um ull uva uz uji umh uclm loy usj upsa url uvic uic '
         'uao ceu uem ufv neb ucjc ucam unav uch',
    319: 'ucm urjc uc3m uab upf ub uv upv us uma ugr usal ehu usc uvi um uex uclm loy usj upsa url uvic '
         'uic uao ceu uem ufv neb ucjc ucam unav uch mon',
    324: 'ugr upo uca uz ull ulpgc uclm ule uva ub udl uex udc uvi upm uam urjc uah um upna uv ehu umh '
         'usj uemc upsa ucav url uvic uem ufv ucjc ucam ucv uev deu mon',
    405: 'ual uca uco ugr uhu uja uma upo us uz uov uib ull ulpgc ucan uclm ubu ule usal uva ub uab upc '
         'upf udg udl urv uex usc udc uvi ur ucm uam upm uc3m uah urjc um upna uv upv ua uji umh ehu '
         'ugrce ugrme usj uneat upsa ucav ie url uvic ceu uem ufv neb uax ucjc ucam uev deu mon uoc '
         'unir uned udima',
    501: 'ual uca uco ugr uma us uz uov uib ull ulpgc ucan uclm usal uva ub uab upf udg udl urv uex usc '
         'ucm uam uah urjc um uv umh ehu unav ceu uem ufv uax ucam uch ucv uic uvic',
    503: 'ucm uah ugr us usc usal ub uv ehu uclm ull umh unav ceu uax ucam uch usj uem',
    505: 'ual uca uco ugr uhu uja uma us uz uov uib ull ulpgc ucan uclm ubu ule usal uva ub uab upf udg '
         'udl urv uex usc udc uvi ur ucm uam uah urjc um upna uv ua uji ehu ugrce ugrme usj uec ufpc '
         'upsa ucav url uvic uic comillas ceu uem ufv neb uax ucam unav uch ucv uev',
    506: 'ual uca ugr uja uma us uz uib ulpgc uclm ule usal uva ub udg udl urv uex usc udc uvi ucm urjc '
         'uah um uv umh ugrme usj uec ufpc upsa uemc ucav url uvic uic comillas ceu uem ufv neb uax ucam '
         'uch ucv uev',
    511: 'ual ugr uhu uja uma us uz uov uib ull uclm usal ub uab udg udl urv uex usc udc uvi ucm uam urjc '
         'um uv uji umh ehu loy usj uec ufpc upsa uemc ucav ie url uvic uic uao comillas uem ufv neb ucjc '
         'ucam unav uch ucv uev deu uoc unir uned udima viu',
}

# degree code -> (lowest, highest) cut-off mark of a public university, in tenths
RANGOS = {
    101: (50, 105), 104: (50, 95), 201: (55, 135), 204: (75, 135), 205: (50, 120), 207: (75, 125),
    301: (50, 115), 302: (50, 115), 310: (50, 115), 314: (50, 110), 315: (50, 110), 318: (55, 120),
    319: (55, 120), 324: (60, 115), 405: (50, 125), 501: (125, 135), 503: (85, 120), 505: (90, 126),
    506: (95, 125), 511: (65, 115),
}
