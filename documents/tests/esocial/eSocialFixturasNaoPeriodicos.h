/*
 * Holds INI texts for the non-periodic events as raw string constants, plus one function that
 * builds a retifying heading. Texts with their own [ideEvento] and [ideEmpregador] can be read
 * alone, while those that open with a blank line need a heading in front. Some pieces stop inside
 * a section and the next one starts with a bare key, so they must be joined in order with no other
 * section in between. Full dates are written day first and periods as year and month. The
 * constants are inline, so several test files can include them without clashing.
 */
#pragma once
// INI fixtures the non-periodic event tests and their schema judge share.
// An event's own test reads them as they stand; the schema judge widens
// them with a retifying heading and the keys and items that reach the
// rest of the schema. Texts split where the judge adds keys to a section.

#include <string>

namespace vero::documents::esocial::teste {

// The opening sections of a retifying event: the judge's maximal events
// carry the receipt of the event they replace.
inline std::string CabecalhoRetificacaoIni(const std::string& raiz) {
  // The argument is the bare section name, without brackets. The fixed Id has the 36 characters
  // needed to be kept as it stands, and its digits 06157250 repeat the start of nrInsc, so change
  // both together. The text ends right after nrInsc, and a body that opens with a blank line can
  // follow directly.
  return "[" + raiz +
         "]\nId=ID1061572500000002024010112000000001\nSequencial=1\n\n[ideEvento]\nindRetif=2\n"
         "nrRecibo=1.2.0000000000000000009\nprocEmi=1\nverProc=Vero 1.0\n\n[ideEmpregador]\ntpInsc=1\n"
         "nrInsc=06157250000116\n";
}

// Dates are day first: 15/03/1990 could not be read month first, and 02/01/2024 is 2 January. The
// salary uses a decimal comma, so 3500,5 stands for 3500.5.
inline constexpr char kS2190Completo[] = R"([evtAdmPrelim]
Id=ID1061572500000002024010112000000001
Sequencial=1

[ideEvento]
indRetif=2
nrRecibo=1.2.0000000000000000009
procEmi=1
verProc=Vero 1.0

[ideEmpregador]
tpInsc=1
nrInsc=06157250000116

[infoRegPrelim]
cpfTrab=12345678909
dtNascto=15/03/1990
dtAdm=02/01/2024
matricula=MAT-001
codCateg=101
natAtividade=2

[infoRegCTPS]
CBOCargo=252105
vrSalFx=3500,5
undSalFixo=5
tpContr=2
dtTerm=30/06/2024
)";

// Has no event section, so no Id or Sequencial is given, and leaves out indRetif, procEmi and
// tpInsc, which puts the defaults of the reader to work. The whole [infoRegCTPS] section is absent
// as well.
inline constexpr char kS2190Minimo[] = R"([ideEvento]
verProc=1

[ideEmpregador]
nrInsc=06157250000116

[infoRegPrelim]
cpfTrab=12345678909
dtNascto=15/03/1990
dtAdm=02/01/2024
matricula=1
codCateg=101
)";

// The heading has no indRetif or nrRecibo. The receipt here is nrRecEvt, which belongs to the
// event being excluded and goes with the type in tpEvento. Both the worker and the payroll period
// sections are present.
inline constexpr char kS3000Completo[] = R"([evtExclusao]
Id=ID1061572500000002024010112000000001
Sequencial=1

[ideEvento]
procEmi=1
verProc=Vero 1.0

[ideEmpregador]
tpInsc=1
nrInsc=06157250000116

[infoExclusao]
tpEvento=S-2200
nrRecEvt=1.2.0000000000000000001

[ideTrabalhador]
cpfTrab=12345678909
nisTrab=12345678901

[ideFolhaPagto]
indApuracao=1
perApur=2024-05
)";

// Names a table event, S-1000, and leaves out the worker and payroll sections that the complete
// text carries.
inline constexpr char kS3000Minimo[] = R"([ideEvento]
verProc=1

[ideEmpregador]
nrInsc=06157250000116

[infoExclusao]
tpEvento=S-1000
nrRecEvt=1.2.0000000000000000002
)";

// The two dates differ by one day, 02/05 for dtEfetRetorno and 01/05 for dtEfeito, so a test that
// compares them notices if they are swapped. The 20 digits of nrProcJud start with zeros, which
// survive only if the number is handled as text.
inline constexpr char kS2298Completo[] = R"([evtReintegr]
Id=ID1061572500000002024010112000000001
Sequencial=1

[ideEvento]
indRetif=2
nrRecibo=1.2.0000000000000000009
procEmi=1
verProc=Vero 1.0

[ideEmpregador]
tpInsc=1
nrInsc=06157250000116

[ideVinculo]
cpfTrab=12345678909
nisTrab=12345678901
matricula=M-001

[infoReintegr]
tpReint=1
nrProcJud=00012345620245020001
nrLeiAnistia=LEI9999
dtEfetRetorno=02/05/2024
dtEfeito=01/05/2024
indPagtoJuizo=N
)";

// Leaves out tpReint as well as the optional keys, so its value comes from the default of the
// reader.
inline constexpr char kS2298Minimo[] = R"([ideEvento]
verProc=1

[ideEmpregador]
nrInsc=06157250000116

[ideVinculo]
cpfTrab=12345678909
matricula=M-002

[infoReintegr]
dtEfetRetorno=02/05/2024
dtEfeito=01/05/2024
)";

// Has no heading of its own and opens with a blank line, ready to follow one such as
// CabecalhoRetificacaoIni.
inline constexpr char kS2221Corpo[] = R"(
[ideVinculo]
cpfTrab=12345678909
nisTrab=12345678901
matricula=MAT-001

[toxicologico]
dtExame=15/03/2024
cnpjLab=11222333000181
codSeqExame=AB123456789
nmMed=Maria Souza
nrCRM=123456
ufCRM=RJ
indRecusa=S
)";

// The doctor is given by name only; nrCRM, ufCRM and indRecusa are absent.
inline constexpr char kS2221Minimo[] = R"([ideEvento]
verProc=1

[ideEmpregador]
nrInsc=06157250000116

[ideVinculo]
cpfTrab=12345678909
matricula=1

[toxicologico]
dtExame=01/02/2024
cnpjLab=11222333000181
codSeqExame=XY000000001
nmMed=Joao
)";

// Covers the start and the end of one leave, 10/03/2024 to 20/04/2024, in a single event. The
// certificate and its issuer are matched by number, infoAtestado1 with emitente1, and these
// sections use one digit where many others here use two.
inline constexpr char kS2230Corpo[] = R"(
[ideVinculo]
cpfTrab=12345678909
nisTrab=12345678901
matricula=MAT-001
codCateg=101

[iniAfastamento]
dtIniAfast=10/03/2024
codMotAfast=01
infoMesmoMtv=N
tpAcidTransito=2
observacao=Queda na escada

[infoAtestado1]
codCID=S821
qtdDiasAfast=15

[emitente1]
nmEmit=Ana Lima
ideOC=1
nrOc=654321
ufOC=MG

[perAquis]
dtInicio=01/01/2023
dtFim=31/12/2023

[infoCessao]
cnpjCess=11222333000181
infOnus=2

[infoMandSind]
cnpjSind=11222333000181
infOnusRemun=3

[infoRetif]
origRetif=2
tpProc=2
nrProc=12345678901234567890

[fimAfastamento]
dtTermAfast=20/04/2024
)";

// Only the start of a leave, with no end section and no codMotAfast.
inline constexpr char kS2230Minimo[] = R"([ideEvento]
verProc=1

[ideEmpregador]
nrInsc=06157250000116

[ideVinculo]
cpfTrab=12345678909

[iniAfastamento]
dtIniAfast=05/02/2024
)";

// Kept apart from the body so that the same worker can go before other sections of the event.
inline constexpr char kS2231Vinculo[] = R"(
[ideVinculo]
cpfTrab=12345678909
matricula=M-001
codCateg=101
)";

// Carries only the start of the assignment; the end, [fimCessao], is covered by kS2231Minimo.
inline constexpr char kS2231Corpo[] = R"(
[iniCessao]
dtIniCessao=01/03/2024
cnpjCess=12345678000195
respRemun=N
)";

// The counterpart of kS2231Corpo: an event that only ends an assignment, with no [iniCessao]
// section.
inline constexpr char kS2231Minimo[] = R"([ideEvento]
verProc=1

[ideEmpregador]
nrInsc=06157250000116

[ideVinculo]
cpfTrab=12345678909
matricula=M-001

[fimCessao]
dtTermCessao=31/12/2024
)";

// The section name is all lower case here, unlike [ideTrabalhador] in kS3000Completo.
inline constexpr char kS2205Alteracao[] = R"(
[idetrabalhador]
cpfTrab=12345678909

[alteracao]
dtAlteracao=15/05/2024
)";

// Goes after kS2205Alteracao, which names the worker and the date of the change. Several codes
// have leading zeros that must not be lost, such as grauInstr=07, serieCtps=00012 and
// cep=01001000. The address is Brazilian although the immigration sections are filled too, so one
// text reaches both groups.
inline constexpr char kS2205Corpo[] = R"(
[dadostrabalhador]
nisTrab=12345678901
nmTrab=Maria da Silva
sexo=F
racaCor=3
estCiv=2
grauInstr=07
nmSoc=Mari
paisNac=105

[nascimento]
dtNascto=10/10/1990
codMunic=3550308
uf=SP
paisNascto=105
nmMae=Joana

[CTPS]
nrCtps=1234567
serieCtps=00012
ufCtps=RJ

[CNH]
nrRegCnh=01234567890
categoriaCnh=AB
dtValid=01/01/2030

[enderecoBrasil]
tpLograd=R
dscLograd=Rua das Flores
nrLograd=100
complemento=Apto 2
bairro=Centro
cep=01001000
codMunic=3550308
uf=SP

[trabImig]
tmpResid=1
condIng=1

[trabEstrangeiro]
dtChegada=01/02/2020

[infoDeficiencia]
defFisica=S
defVisual=N
defAuditiva=N
defMental=N
defIntelectual=N
reabReadap=N
infoCota=S
observacao=Cadeirante

[dependente01]
tpDep=03
nmDep=Pedro da Silva
dtNascto=01/06/2015
cpfDep=98765432100
sexoDep=M
depIRRF=S
depSF=N
incTrab=N

[aposentadoria]
trabAposent=N

[contato]
fonePrinc=11999998888
foneAlternat=1133334444
emailPrinc=maria@exemplo.com.br
)";

// Keeps one address and the few personal keys, with no birth, document, dependent or contact
// section.
inline constexpr char kS2205Minimo[] = R"([ideEvento]
verProc=1

[ideEmpregador]
nrInsc=06157250000116

[idetrabalhador]
cpfTrab=12345678909

[alteracao]
dtAlteracao=15/05/2024

[dadostrabalhador]
nmTrab=Jose
sexo=M
paisNac=105

[enderecoBrasil]
tpLograd=R
dscLograd=Rua A
nrLograd=1
cep=01001000
codMunic=3550308
)";

inline constexpr char kS2210Vinculo[] = R"(
[ideVinculo]
cpfTrab=12345678909
nisTrab=12345678901
matricula=M-001
)";

// Stops with [cat] still open, and kS2210Acidente continues it. Further [cat] keys can go between
// the two, but a new section there would take over the keys that follow. Times are four digits
// without a colon: 0930 is 9:30.
inline constexpr char kS2210Cat[] = R"(
[cat]
dtAcid=10/03/2024
tpAcid=1
hrAcid=0930
hrsTrabAntesAcid=0200
tpCat=1
)";

// Begins with keys of [cat] and no section line, so it is only meaningful after kS2210Cat.
inline constexpr char kS2210Acidente[] = R"(indComunPolicia=N
codSitGeradora=200004300
iniciatCAT=1
obsCAT=Queda de escada
ultDiaTrab=10/03/2024
houveAfast=S

[localAcidente]
tpLocal=1
dscLocal=Almoxarifado
codAmb=AMB-01
tpLograd=R
dscLograd=Rua das Flores
nrLograd=100
complemento=Fundos
bairro=Centro
cep=01001000
codMunic=3550308
uf=SP
)";

// Opens with a blank line and a section of its own, so it can follow kS2210Acidente directly. The
// injured part and the causing agent are numbered lists with two digits, here with one entry each.
inline constexpr char kS2210Demais[] = R"(
[ideLocalAcid]
tpInsc=1
nrInsc=06157250000116

[parteAtingida01]
codParteAting=753030000
lateralidade=2

[agenteCausador01]
codAgntCausador=302010300

[atestado]
codCNES=1234567
dtAtendimento=10/03/2024
hrAtendimento=1015
indInternacao=N
durTrat=5
indAfast=S
dscLesao=706050000
dscCompLesao=Entorse
diagProvavel=Entorse do tornozelo
codCID=S934
observacao=Repouso

[emitente]
nmEmit=Maria Souza
ideOC=1
nrOc=123456
ufOC=RJ

[catOrigem]
nrRecCatOrig=1.2.0000000000000000007
)";

// Puts [ideEmpregador] before [ideEvento], which works because sections are found by name and not
// by position. It also gives indCatObito, a key the split pieces above do not have.
inline constexpr char kS2210Minimo[] = R"([ideEmpregador]
nrInsc=06157250000116

[ideEvento]
verProc=1

[ideVinculo]
cpfTrab=12345678909

[cat]
dtAcid=10/03/2024
tpAcid=1
codSitGeradora=200004300
indCatObito=N
indComunPolicia=N
ultDiaTrab=10/03/2024
houveAfast=N

[localAcidente]
dscLograd=Rua das Flores
nrLograd=100

[parteAtingida01]
codParteAting=753030000

[agenteCausador01]
codAgntCausador=302010300

[atestado]
dtAtendimento=10/03/2024
hrAtendimento=1015
durTrat=1
dscLesao=706050000
codCID=S934

[emitente]
nmEmit=Maria Souza
nrOc=123456
)";

inline constexpr char kS2240Vinculo[] = R"(
[ideVinculo]
cpfTrab=12345678909
matricula=M-001
codCateg=101
)";

// The digits in the section names nest: agNoc01001 and agNoc01002 are agents 001 and 002 under 01,
// and epi0100101 is item 01 of agent 01001. Renumbering an agent means renaming its epi and
// epiCompl sections too. The decimals use both separators, 85,5 and 85.0.
inline constexpr char kS2240Corpo[] = R"(
[infoExpRisco]
dtIniCondicao=01/02/2023
dtFimCondicao=30/06/2024

[infoAmb01]
localAmb=1
dscSetor=Oficina
tpInsc=1
nrInsc=06157250000116

[infoAtiv01]
dscAtivDes=Solda de chapas

[agNoc01001]
codAgNoc=02.01.001
dscAgNoc=Ruido continuo
tpAval=1
intConc=85,5
limTol=85.0
unMed=19
tecMedicao=NHO-01
utilizEPC=2
eficEpc=S
utilizEPI=2
eficEpi=S

[epi0100101]
caEPI=12345
docAval=CA 12345

[epiCompl01001]
medProtecao=S
condFuncto=S
usoInint=N
przValid=S
periodicTroca=S
higienizacao=S

[agNoc01002]
codAgNoc=05.01.001
tpAval=2
nrProcJud=12345678901234567890
utilizEPC=0
utilizEPI=0

[respReg01]
cpfResp=98765432100
nmResp=Ana
ideOC=1
nrOc=123456
ufOC=RJ

[obs]
obsCompl=Medido em jornada normal
)";

// Still needs the full agNoc01001 numbering although there is one agent, and that agent gives
// nothing but its code.
inline constexpr char kS2240Minimo[] = R"([ideEvento]
verProc=1

[ideEmpregador]
nrInsc=06157250000116

[ideVinculo]
cpfTrab=12345678909

[infoExpRisco]
dtIniCondicao=10/01/2023

[infoAmb01]
localAmb=1
dscSetor=Escritorio
nrInsc=06157250000116

[infoAtiv01]
dscAtivDes=Administracao

[agNoc01001]
codAgNoc=09.01.001

[respReg01]
cpfResp=98765432100
)";

inline constexpr char kS2220Vinculo[] = R"(
[ideVinculo]
cpfTrab=12345678909
matricula=MAT-001
)";

// The first exam fills all its keys and the second only the date and the procedure, so one list
// shows both a full entry and one that relies on defaults.
inline constexpr char kS2220Exame[] = R"(
[exMedOcup]
tpExameOcup=1

[aso]
dtAso=12/03/2024
resAso=2

[exame01]
dtExm=10/03/2024
procRealizado=0295
obsProc=Audiometria
ordExame=2
indResult=3

[exame02]
dtExm=11/03/2024
procRealizado=0693

[medico]
cpfMed=11144477735
nisMed=12345678901
nmMed=Carla Dias
nrCRM=4567
ufCRM=PR

[respMonit]
cpfResp=52998224725
nmResp=Paulo Reis
nrCRM=9876
ufCRM=SC
)";

// Gives no tpExameOcup and no resAso, and names the doctor without a registration.
inline constexpr char kS2220Minimo[] = R"([ideEvento]
verProc=1

[ideEmpregador]
nrInsc=06157250000116

[ideVinculo]
cpfTrab=12345678909

[aso]
dtAso=01/02/2024

[exame01]
dtExm=01/02/2024
procRealizado=0295

[medico]
nmMed=Joao
)";

// Ends right after the [ideEvento] line, so that keys can be added before kS2299Desligamento goes
// on with the section. Neither piece gives indRetif, and this gap is the place for it.
inline constexpr char kS2299Abertura[] = R"([evtDeslig]
Id=ID1061572500000002024010112000000001
Sequencial=1

[ideEvento]
)";

// Starts inside [ideEvento]. Each level of a numbered section adds its digits to those of its
// parent: dmDev01 holds ideEstabLot0101, which holds detVerbas0101001. The other branch goes from
// ideADC011 (01 + 1) to idePeriodo011001 (+ 001), ideEstabLot01100101 (+ 01) and
// detVerbas01100101001 (+ 001). A wrong digit count at one level cuts off everything below it.
inline constexpr char kS2299Desligamento[] = R"(nrRecibo=1.2.0000000000000000009
indGuia=1
procEmi=1
verProc=Vero 1.0

[ideEmpregador]
tpInsc=1
nrInsc=06157250000116

[ideVinculo]
cpfTrab=12345678909
nisTrab=12345678901
matricula=MAT-001

[infoDeslig]
mtvDeslig=02
dtDeslig=31/01/2024
dtAvPrv=02/01/2024
indPagtoAPI=S
dtProjFimAPI=01/03/2024
pensAlim=3
percAliment=10
vrAlim=250,5
nrCertObito=123456
nrProcTrab=12345678901234567890
indPDV=S
indCumprParc=2
qtdDiasInterm=5
observacao=so no modelo

[infoInterm01]
dia=15
hrsTrab=0800

[observacoes01]
observacao=Primeira

[observacoes02]
observacao=Segunda

[dmDev01]
ideDmDev=DM1
indRRA=S
notAFT=AB1234567

[infoRRA01]
tpProcRRA=2
nrProcRRA=12345678901234567
descRRA=Acordo
qtdMesesRRA=3

[despProcJud01]
vlrDespCustas=100,5
vlrDespAdvogados=200

[ideAdv0101]
tpInsc=1
nrInsc=06157250000116
vlrAdv=200

[ideEstabLot0101]
tpInsc=1
nrInsc=06157250000116
codLotacao=LOT01

[detVerbas0101001]
codRubr=R001
ideTabRubr=TAB1
qtdRubr=1
fatorRubr=2
vrUnit=9
vrRubr=1500,25
indApurIR=1

[descFolha0101001]
tpDesc=1
nrDoc=DOC01
instFinanc=001
observacao=Consignado

[infoAgNocivo0101]
grauExp=2

[infoSimples0101]
indSimples=1

[ideADC011]
dtAcConv=10/01/2024
tpAcConv=B
dsc=Acordo coletivo

[idePeriodo011001]
perRef=2023-12

[ideEstabLot01100101]
tpInsc=1
nrInsc=06157250000116
codLotacao=LOT02

[detVerbas01100101001]
codRubr=R002
ideTabRubr=TAB1
vrRubr=10
)";

// Follows kS2299Desligamento. The widths differ by list: procJudTrab01 and consigFGTS01 use two
// digits, remunOutrEmpr001 three.
inline constexpr char kS2299Processos[] = R"(
[procJudTrab01]
tpTrib=2
nrProcJud=12345678901234567890
codSusp=1

[infoMV]
indMV=2

[remunOutrEmpr001]
tpInsc=1
nrInsc=06157250000116
codCateg=101
vlrRemunOE=1000

[ProcCS]
nrProcJud=98765432109876543210

[remunAposDeslig]
indRemun=1
dtFimRemun=31/03/2024

[consigFGTS01]
insConsig=00001
nrContr=123456
)";

// Uses mtvDeslig=01 where the full text has 02, and carries no payment sections.
inline constexpr char kS2299Minimo[] = R"([ideEvento]
verProc=1

[ideEmpregador]
nrInsc=06157250000116

[ideVinculo]
cpfTrab=12345678909
matricula=1

[infoDeslig]
mtvDeslig=01
dtDeslig=31/01/2024
)";

// Stops inside [dependente02], after its birth date. The keys the first dependent has and the
// second lacks, cpfDep and sexoDep, can be added here before kS2200Parte2 goes on.
inline constexpr char kS2200Parte1[] = R"(
[trabalhador]
cpfTrab=12345678909
nisTrab=12345678901
nmTrab=Maria da Silva
sexo=F
racaCor=2
estCiv=2
grauInstr=09
indPriEmpr=N
nmSoc=Maria
ExtrangeiroSN=false

[nascimento]
dtNascto=15/03/1990
codMunic=3550308
uf=SP
paisNascto=105
paisNac=105
nmMae=Ana da Silva
nmPai=Jose da Silva

[CTPS]
nrCtps=1234567
serieCtps=00012
ufCtps=RJ

[CNH]
nrRegCnh=12345678901
dtPriHab=10/10/2010

[enderecoBrasil]
tpLograd=R
dscLograd=Rua das Flores
nrLograd=100
complemento=Apto 12
bairro=Centro
cep=01001000
codMunic=3550308
uf=SP

[trabImig]
tmpResid=1
condIng=1

[infoDeficiencia]
defFisica=S
defVisual=N
defAuditiva=N
defMental=N
defIntelectual=N
reabReadap=N
infoCota=S
observacao=Cadeirante

[dependente01]
tpDep=01
nmDep=Joao da Silva
dtNascto=01/02/1988
cpfDep=11144477735
sexoDep=M
depIRRF=S
depSF=N
incTrab=N

[dependente02]
tpDep=03
nmDep=Pedro da Silva
dtNascto=05/06/2015
)";

// Its first three keys complete [dependente02], and it ends with [infoCeletista] open for
// kS2200Parte3.
inline constexpr char kS2200Parte2[] = R"(depIRRF=S
depSF=S
incTrab=N

[contato]
fonePrinc=11999998888
emailPrinc=maria@example.com

[vinculo]
matricula=MAT-001
tpRegTrab=1
tpRegPrev=1
cadIni=N

[infoCeletista]
dtAdm=02/01/2024
tpAdmissao=1
indAdmissao=1
)";

// Continues [infoCeletista] and stops inside [aprend]. The replaced workers are numbered with one
// digit, ideTrabSubstituido1 and 2, unlike the two digits of the dependents.
inline constexpr char kS2200Parte3[] = R"(tpRegJor=1
natAtividade=1
dtBase=5
cnpjSindCategProf=11222333000181
matAnotJud=MJ-77

[FGTS]
opcFGTS=1
dtOpcFGTS=02/01/2024

[trabTemporario]
hipLeg=1
justContr=Substituicao de pessoal em ferias

[ideEstabVinc]
tpInsc=1
nrInsc=06157250000116

[ideTrabSubstituido1]
cpfTrabSubst=11144477735

[ideTrabSubstituido2]
cpfTrabSubst=52998224725

[aprend]
indAprend=1
cnpjEntQual=11222333000181
)";

// A short link: one key closes [aprend], then [infoContrato] opens and stays open for
// kS2200Parte5.
inline constexpr char kS2200Parte4[] = R"(cnpjPrat=06157250000116

[infoContrato]
nmCargo=Analista
CBOCargo=252105
)";

// Starts with codCateg, which belongs to [infoContrato] of the piece before. The rest is whole
// sections, with two observacoes entries to check that their order is kept.
inline constexpr char kS2200Parte5[] = R"(codCateg=101

[remuneracao]
vrSalFx=3500,5
undSalFixo=5
dscSalVar=Comissoes

[duracao]
tpContr=2
dtTerm=30/06/2024
clauAssec=S

[localTrabGeral]
tpInsc=1
nrInsc=06157250000116
descComp=Matriz

[horContratual]
qtdHrsSem=44
tpJornada=2
tmpParc=0
horNoturno=N
dscJorn=Segunda a sexta, 8h as 17h

[alvaraJudicial]
nrProcJud=12345678901234567890

[observacoes01]
observacao=Primeira

[observacoes02]
observacao=Segunda

[treiCap01]
codTreiCap=1006

[sucessaoVinc]
tpInsc=1
nrInsc=11222333000181
matricAnt=ANT-9
dtTransf=01/01/2024
observacao=Sucessao

[afastamento]
dtIniAfast=05/01/2024
codMotAfast=01
)";

// Ends with a blank line after [infoContrato], so whole sections can be placed between this text
// and kS2200MinimoFim.
inline constexpr char kS2200MinimoInicio[] = R"([ideEvento]
verProc=1

[ideEmpregador]
nrInsc=06157250000116

[trabalhador]
cpfTrab=12345678909
nmTrab=Jose
sexo=M

[nascimento]
dtNascto=15/03/1990
paisNascto=105
paisNac=105

[enderecoBrasil]
tpLograd=R
dscLograd=Rua A
nrLograd=1
cep=01001000
codMunic=3550308

[vinculo]
matricula=1

[infoCeletista]
dtAdm=02/01/2024
cnpjSindCategProf=11222333000181

[infoContrato]
codCateg=101

)";

inline constexpr char kS2200MinimoFim[] = R"(
[horContratual]
tpJornada=2
dscJorn=Comercial
)";

// The change and its effect have different dates, 1 June and 1 July 2024, so a mix-up of
// dtAlteracao and dtEf can be seen.
inline constexpr char kS2206Vinculo[] = R"(
[ideVinculo]
cpfTrab=12345678909
nisTrab=12345678901
matricula=M-001

[altContratual]
dtAlteracao=01/06/2024
dtEf=01/07/2024
dscAlt=Promocao

[vinculo]
tpRegPrev=1
)";

// Stops inside [aprend]; kS2206CeletistaContrato supplies the next key of that section.
inline constexpr char kS2206Celetista[] = R"(
[infoCeletista]
tpRegJor=1
natAtividade=1
dtBase=3
cnpjSindCategProf=06157250000116

[trabTemporario]
justProrr=Demanda sazonal

[aprend]
indAprend=1
cnpjEntQual=06157250000116
)";

// The first key belongs to [aprend], so this text must come after kS2206Celetista. The comma in
// "Segunda a sexta, 8h as 17h" is part of the value, and vrSalFx is written 3500,50 with two
// decimals.
inline constexpr char kS2206CeletistaContrato[] = R"(cnpjPrat=06157250000116

[infoContrato]
codCargo=C1
codFuncao=F1
codCateg=101
nmCargo=Analista
CBOCargo=252105
nmFuncao=Analista fiscal
CBOFuncao=252105
acumCargo=N

[remuneracao]
vrSalFx=3500,50
undSalFixo=5
dscSalVar=Comissao

[duracao]
tpContr=2
dtTerm=31/12/2024

[localTrabGeral]
tpInsc=1
nrInsc=06157250000116
descComp=Matriz

[horContratual]
qtdHrsSem=44
tpJornada=2
tmpParc=0
horNoturno=N
dscJorn=Segunda a sexta, 8h as 17h

[horario01]
dia=1
codHorContrat=H1

[filiacaoSindical1]
cnpjSindTrab=06157250000116

[alvaraJudicial]
nrProcJud=00012345620245020001

[observacoes01]
observacao=Primeira

[observacoes02]
observacao=Segunda

[treiCap01]
codTreiCap=1006
)";

}  // namespace vero::documents::esocial::teste
