/*
 * Holds INI texts for the table events as raw string constants that start at [ideEvento]. The
 * event's own section, with Id and Sequencial, has to be put in front when a test needs it. The
 * headings carry no indRetif or receipt, and validity is given in months, as 2024-01. Key names
 * such as nrInsc repeat across sections, so a key means nothing without its section.
 */
#pragma once
// INI fixtures the table events' own tests and their schema judge share:
// every section after the event's root one, the most a layout takes and the
// least it needs.

namespace vero::documents::esocial::teste {

// The validity closes at 2024-12, so both ends of the period are filled, while dates in the
// exemption section are day first.
inline constexpr char kS1000Maximo[] = R"([ideEvento]
procEmi=1
verProc=Vero 1.0
[ideEmpregador]
tpInsc=1
nrInsc=06157250000116
[idePeriodo]
iniValid=2024-01
fimValid=2024-12
[infoCadastro]
classTrib=07
indCoop=1
indConstr=1
indDesFolha=1
indOpcCP=2
indPorte=S
indOptRegEletron=1
cnpjEFR=11222333000181
indTribFolhaPisCofins=S
indTribFolhaPisPasep=S
indPertIRRF=S
[dadosIsencao]
ideMinLei=Ministerio da Saude
nrCertif=CERT-2023/77
dtEmisCertif=10/02/2023
dtVencCertif=09/02/2026
nrProtRenov=PR-991
dtProtRenov=05/01/2026
dtDou=15/02/2023
pagDou=42
[infoOrgInternacional]
indAcordoIsenMulta=1
)";

inline constexpr char kS1000Minimo[] = R"([ideEvento]
verProc=1
[ideEmpregador]
nrInsc=06157250000116
[idePeriodo]
iniValid=2024-01
)";

// The fap has a decimal comma, 1,2345, and two infoEntEduc entries make a real list.
inline constexpr char kS1005Maximo[] = R"([ideEvento]
procEmi=1
verProc=Vero 1.0
[ideEmpregador]
tpInsc=1
nrInsc=06157250000116
[ideEstab]
tpInsc=1
nrInsc=06157250000116
iniValid=2024-01
fimValid=2024-12
[dadosEstab]
cnaePrep=4751201
cnpjResp=11222333000181
[aliqGilrat]
aliqRat=2
fap=1,2345
[procAdmJudRat]
tpProc=2
nrProc=12345678901234567
codSusp=12
[procAdmJudFap]
tpProc=4
nrProc=1234567890123456
codSusp=3
[infoCaepf]
tpCaepf=2
[infoObra]
indSubstPatrObra=1
[infoApr]
nrProcJud=12345678901234567890
[infoEntEduc01]
nrInsc=11222333000181
[infoEntEduc02]
nrInsc=44555666000172
[infoPCD]
nrProcJud=09876543210987654321
)";

// Leaves out fimValid, so the validity has no end.
inline constexpr char kS1005Minimo[] = R"([ideEvento]
verProc=1
[ideEmpregador]
nrInsc=06157250000116
[ideEstab]
nrInsc=06157250000116
iniValid=2024-01
[dadosEstab]
cnaePrep=4751201
)";

inline constexpr char kS1010Minimo[] = R"([ideEvento]
verProc=1
[ideEmpregador]
nrInsc=06157250000116
[ideRubrica]
codRubr=R1
ideTabRubr=T1
iniValid=2024-01
[dadosRubrica]
dscRubr=Horas extras
natRubr=1003
)";

// Here fap has a decimal point, 1.5. The codes and codSusp keep leading zeros that a conversion to
// a number would lose.
inline constexpr char kS1020Maximo[] = R"([ideEvento]
procEmi=1
verProc=Vero 1.0
[ideEmpregador]
tpInsc=1
nrInsc=06157250000116
[ideLotacao]
codLotacao=LOT-01
iniValid=2024-01
fimValid=2024-12
[dadosLotacao]
tpLotacao=03
tpInsc=1
nrInsc=06157250000116
[fpasLotacao]
fpas=507
codTercs=0079
codTercsSusp=0064
[procJudTerceiro01]
codTerc=0064
nrProcJud=12345678901234567890
codSusp=00000000012345
[procJudTerceiro02]
codTerc=0002
nrProcJud=09876543210987654321
codSusp=98765432109876
[infoEmprParcial]
tpInscContrat=2
nrInscContrat=12345678909
tpInscProp=1
nrInscProp=11222333000181
[dadosOpPort]
aliqRat=3
fap=1.5
)";

// The second infoSusp leaves out indSusp and indDeposito, so it shows what an incomplete entry
// gives after a full one.
inline constexpr char kS1070Maximo[] = R"([ideEvento]
procEmi=1
verProc=Vero 1.0
[ideEmpregador]
tpInsc=1
nrInsc=06157250000116
[ideProcesso]
tpProc=2
nrProc=00012345620234036100
iniValid=2024-01
fimValid=2024-12
[dadosProc]
indAutoria=2
indMatProc=7
[dadosProcJud]
UfVara=SP
codMunic=3550308
idVara=12
[infoSusp01]
codSusp=1
indSusp=92
dtDecisao=15/03/2023
indDeposito=N
[infoSusp02]
codSusp=2
dtDecisao=01/02/2024
)";

// Gives no tpProc, and its process number has 17 digits instead of 20.
inline constexpr char kS1070Minimo[] = R"([ideEvento]
verProc=1
[ideEmpregador]
nrInsc=06157250000116
[ideProcesso]
nrProc=12345678901234567
iniValid=2024-01
)";

}  // namespace vero::documents::esocial::teste
