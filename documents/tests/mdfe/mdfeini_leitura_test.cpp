// Reading the MDF-e INI layout: defaults, the issuer's State, where lists
// end, the keys read only under a condition, the modal chosen and the
// sections below the documents of a city.

#include <gtest/gtest.h>

#include <string>

#include "MDFeIniDeTeste.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::mdfe::testes {
namespace {

// The reader refuses a text whose issuer has no known UF, so the valid texts in these tests carry
// this section, and cUF falls back to its 35. The text ends inside [emit]: a key appended straight
// after it still belongs to the issuer, which the CNPJ test relies on.
const std::string kEmitSP = IniDe({"[emit]", "UF=SP"});

TEST(MDFeIniLeitura, SoOEstadoDoEmitenteDaOsPadroesDoLeiaute) {
  TMDFe m;
  // The version and the emission code come from the caller, not the text. The versao key wins over
  // the first when present, and the 9 is what tpEmis receives below.
  Ler(m, IniDe({"[infMDFe]", "versao=3.00"}) + kEmitSP, TVersaoMDFe::ve300, 9);
  EXPECT_DOUBLE_EQ(m.infMDFe.versao, 3.0);
  EXPECT_EQ(m.ide.tpEmit, TTpEmitenteMDFe::teTransportadora);
  EXPECT_EQ(m.ide.mod, "58");
  EXPECT_EQ(m.ide.serie, 1);
  EXPECT_EQ(m.ide.cUF, 35);
  EXPECT_EQ(m.ide.modal, TModalMDFe::moRodoviario);
  EXPECT_EQ(m.ide.tpEmis, TVozuTipoEmissao::teOffLine);  // the configured form, code 9
  EXPECT_EQ(m.ide.procEmi, TVozuProcessoEmissao::peAplicativoContribuinte);
  EXPECT_EQ(m.ide.tpTransp, TTransportadorMDFe::ttETC);
  EXPECT_EQ(m.ide.verProc, "VozuMDFe");
  EXPECT_EQ(m.ide.indCanalVerde, TIndicador::tiNao);
  EXPECT_EQ(m.ide.dhEmi, 0.0);
  EXPECT_EQ(m.ide.dhIniViagem, 0.0);
  EXPECT_EQ(m.rodo.veicTracao.prop.IE, "");  // no owner without its CNPJCPF
  // Without a placa the vehicle keys are skipped, so tpRod keeps its zero value.
  EXPECT_EQ(m.rodo.veicTracao.tpRod, TTipoRodado{});
  // Counts cannot be negative, so one sum of 0 proves that all these lists are empty.
  EXPECT_EQ(m.ide.infMunCarrega.Count() + m.ide.infPercurso.Count() + m.infDoc.infMunDescarga.Count() +
                m.seg.Count() + m.lacres.Count() + m.autXML.Count() + m.rodo.veicTracao.condutor.Count(),
            0);
  EXPECT_EQ(m.tot.cUnid, TUnidMed::uKG);  // "01"
  EXPECT_EQ(m.prodPred.tpCarga, TCarga::tcGranelSolido);
}

// The caller's version only fills in for a missing key: with no versao, ve100 gives 1.0, while
// versao=3 read under ve100 gives 3.0. A comma is accepted as decimal sign, so 1,00 is 1.0.
TEST(MDFeIniLeitura, VersaoDoLeitorQuandoAusente) {
  struct Caso {
    std::string texto;
    TVersaoMDFe versao;
    double esperado;
  };
  const Caso casos[] = {
      {kEmitSP, TVersaoMDFe::ve300, 3.0},
      {kEmitSP, TVersaoMDFe::ve100, 1.0},
      {IniDe({"[infMDFe]", "versao=3"}) + kEmitSP, TVersaoMDFe::ve100, 3.0},
      {IniDe({"[infMDFe]", "versao=1,00"}) + kEmitSP, TVersaoMDFe::ve300, 1.0},
      // Present and empty is a dec value of 0, not the default.
      {IniDe({"[infMDFe]", "versao="}) + kEmitSP, TVersaoMDFe::ve300, 0.0},
  };
  for (const Caso& c : casos) {
    TMDFe m;
    Ler(m, c.texto, c.versao);
    EXPECT_DOUBLE_EQ(m.infMDFe.versao, c.esperado) << c.texto;
  }
}

// A cUF key does not replace the issuer's UF. The UF must be present and match a State exactly,
// capitals included, since "sp" fails like "XX" does.
TEST(MDFeIniLeitura, EstadoDoEmitenteDesconhecidoParaALeituraMesmoComCUF) {
  for (const std::string emit : {"", "[emit]\r\nxNome=X\r\n", "[emit]\r\nUF=\r\n", "[emit]\r\nUF=sp\r\n",
                                 "[emit]\r\nUF=XX\r\n"}) {
    TMDFe m;
    // The issuer's section is last in the text, but what survives the exception depends on the
    // order in which the reader fills the model, not on the order of the sections.
    const std::string texto = IniDe({"[ide]", "cUF=35", "nMDF=7", "[CARR001]", "xMunCarrega=CAMPINAS"}) + emit;
    EXPECT_THROW(Ler(m, texto), vero::rtl::EConvertError) << emit;
    // What came before the State stays.
    EXPECT_EQ(m.ide.nMDF, 7);
    EXPECT_EQ(m.ide.infMunCarrega.Count(), 1);
    // The exception leaves before cUF is stored, so even the 35 given in [ide] is lost.
    EXPECT_EQ(m.ide.cUF, 0);
  }
  // With a valid UF the explicit key wins: SP alone would give 35, but cUF=41 is kept.
  TMDFe m;
  Ler(m, IniDe({"[ide]", "cUF=41"}) + kEmitSP);
  EXPECT_EQ(m.ide.cUF, 41);
}

// CNPJ is only the fallback for a missing CNPJCPF. A CNPJCPF that is present but empty still
// counts, so it hides the 111 and the result is empty.
TEST(MDFeIniLeitura, CNPJDoEmitentePorQualquerDasDuasChaves) {
  struct Caso {
    std::string linhas, esperado;
  };
  const Caso casos[] = {{"CNPJ=111", "111"}, {"CNPJCPF=222", "222"}, {"CNPJ=111\r\nCNPJCPF=222", "222"},
                        {"CNPJ=111\r\nCNPJCPF=", ""}};
  for (const Caso& c : casos) {
    TMDFe m;
    Ler(m, kEmitSP + c.linhas + "\r\n");
    EXPECT_EQ(m.emit.CNPJCPF, c.esperado) << c.linhas;
  }
}

// Two kinds of list end are checked. The loading cities stop at a name that is missing, empty or
// FIM; the CIOTs stop only where the CNPJCPF key is missing, so an empty value there still makes
// an item.
TEST(MDFeIniLeitura, OndeAsListasTerminam) {
  struct Caso {
    std::string texto;
    int cidades, ciots;
  };
  const Caso casos[] = {
      // A gap at the first number ends the list.
      {IniDe({"[CARR002]", "xMunCarrega=B"}), 0, 0},
      {IniDe({"[CARR001]", "xMunCarrega=A", "[CARR002]", "xMunCarrega=FIM", "[CARR003]", "xMunCarrega=C"}), 1, 0},
      // Only FIM in capitals ends it.
      {IniDe({"[CARR001]", "xMunCarrega=fim"}), 1, 0},
      {IniDe({"[CARR001]", "cMunCarrega=1", "xMunCarrega="}), 0, 0},
      // "end" alone: an empty value is an item.
      {IniDe({"[infCIOT001]", "CIOT=1", "CNPJCPF=", "[infCIOT002]", "CIOT=2", "CNPJCPF=9"}), 0, 2},
      {IniDe({"[infCIOT001]", "CIOT=1"}), 0, 0},
  };
  for (const Caso& c : casos) {
    TMDFe m;
    Ler(m, kEmitSP + c.texto);
    EXPECT_EQ(m.ide.infMunCarrega.Count(), c.cidades) << c.texto;
    EXPECT_EQ(m.rodo.infANTT.infCIOT.Count(), c.ciots) << c.texto;
  }
  TMDFe m;
  // The city's name alone decides whether the item exists. A code that is not a number becomes 0
  // and neither ends the list nor throws.
  Ler(m, kEmitSP + IniDe({"[CARR001]", "cMunCarrega=abc", "xMunCarrega=fim"}));
  ASSERT_EQ(m.ide.infMunCarrega.Count(), 1);
  EXPECT_EQ(m.ide.infMunCarrega[0]->cMunCarrega, 0);
  EXPECT_EQ(m.ide.infMunCarrega[0]->xMunCarrega, "fim");
}

// The terminals are reached only because modal=3 selects the water group and irin is filled;
// without either the count would be 0 whatever the numbering.
TEST(MDFeIniLeitura, ListaTerminaNoUltimoNumeroDoContador) {
  // One digit numbers nine terminals; the tenth would read the first again.
  std::string texto = kEmitSP + IniDe({"[ide]", "modal=3", "[aquav]", "irin=X"});
  for (int n = 1; n <= 9; ++n) texto += IniDe({"[infTermCarreg" + std::to_string(n) + "]", "cTermCarreg=T"});
  TMDFe m;
  Ler(m, texto);
  EXPECT_EQ(m.aquav.infTermCarreg.Count(), 9);
}

// One counter runs over both section names, and for a given number [disp] is tried before
// [valePed]. Number 1 exists only as valePed001, number 2 exists in both and disp002 wins, so
// ERRADO is not read, and number 3 comes from valePed003 again.
TEST(MDFeIniLeitura, ValesPedagioDeDispOuDeValePed) {
  TMDFe m;
  Ler(m, kEmitSP + IniDe({"[valePed]", "categCombVeic=06", "[valePed001]", "CNPJForn=1", "vValePed=1.234,56",
                          "[disp002]", "CNPJForn=2", "vValePed=12,5", "tpValePed=03", "[valePed002]",
                          "CNPJForn=ERRADO", "[valePed003]", "CNPJForn=3", "vValePed=7.5"}));
  const TdispCollection& d = m.rodo.infANTT.valePed.disp;
  ASSERT_EQ(d.Count(), 3);
  EXPECT_EQ(m.rodo.infANTT.valePed.categCombVeic, TcategCombVeic::tcVeicCom4Eixos);
  EXPECT_EQ(d[0]->CNPJForn, "1");
  // With a comma present the dot is a thousands separator, so 1.234,56 is 1234.56. The 7.5 of the
  // third item has no comma and its dot is the decimal sign.
  EXPECT_DOUBLE_EQ(d[0]->vValePed, 1234.56);
  EXPECT_EQ(d[1]->CNPJForn, "2");
  EXPECT_DOUBLE_EQ(d[1]->vValePed, 12.5);
  EXPECT_EQ(d[1]->tpValePed, TtpValePed::tvpCartao);
  EXPECT_DOUBLE_EQ(d[2]->vValePed, 7.5);
  EXPECT_EQ(d[0]->tpValePed, TtpValePed::tvpNenhum);

  TMDFe ruim;
  // The item joins the list before its value is converted, so a failed conversion leaves a partly
  // filled item behind.
  EXPECT_THROW(Ler(ruim, kEmitSP + IniDe({"[disp001]", "CNPJForn=1", "vValePed=12a"})), vero::rtl::Exception);
  EXPECT_EQ(ruim.rodo.infANTT.valePed.disp.Count(), 1);
}

TEST(MDFeIniLeitura, ContratantesEPagamentos) {
  TMDFe m;
  // Subsections carry the payment's number and then their own, three digits apiece: Comp001002 is
  // the second component of payment 1. The third contractor has a name but neither CNPJCPF nor
  // idEstrangeiro, and that ends its list at two.
  Ler(m, kEmitSP + IniDe({"[infContratante001]", "idEstrangeiro=EX1", "xNome=A", "[infContratante002]",
                          "CNPJCPF=123", "NroContrato=C2", "vContratoGlobal=10,5", "[infContratante003]",
                          "xNome=SEM ID",
                          "[infPag001]", "xNome=P", "idEstrangeiro=EX", "CNPJCPF=999", "indPag=0", "vContrato=100",
                          "indAltoDesemp=1", "tpAntecip=1",
                          "[infPrazo001001]", "vParcela=50", "[Comp001001]", "tpComp=99", "vComp=5",
                          "xComp=OUTRO", "[Comp001002]", "vComp=", "[infBanc001]", "PIX=chave", "codBanco=001",
                          "[infPag002]", "CNPJCPF=888", "indPag=1", "[infPrazo002001]", "nParcela=", "dVenc=10/05/2024",
                          "vParcela=25", "[infBanc002]", "CNPJIPEF=777", "codBanco=001", "codAgencia=2"}));
  const TinfANTT& a = m.rodo.infANTT;
  ASSERT_EQ(a.infContratante.Count(), 2);
  EXPECT_EQ(a.infContratante[0]->idEstrangeiro, "EX1");
  EXPECT_EQ(a.infContratante[1]->infContrato.NroContrato, "C2");
  EXPECT_DOUBLE_EQ(a.infContratante[1]->infContrato.vContratoGlobal, 10.5);

  ASSERT_EQ(a.infPag.Count(), 2);
  const TinfPagCollectionItem& p1 = *a.infPag[0];
  EXPECT_EQ(p1.CNPJCPF, "");  // a foreign payee keeps no CNPJ
  EXPECT_EQ(p1.idEstrangeiro, "EX");
  // infPrazo001001 is in the text, but indPag=0 keeps the instalments from being read; payment 2
  // has indPag=1 and gets its own.
  EXPECT_EQ(p1.infPrazo.Count(), 0);  // paid at sight
  EXPECT_EQ(p1.indAltoDesemp, TIndicador::tiSim);
  EXPECT_EQ(p1.tpAntecip, TtpAntecip::taPermiteAntecipar);
  ASSERT_EQ(p1.Comp.Count(), 2);
  EXPECT_EQ(p1.Comp[0]->tpComp, TComp::tcOutros);
  // The second component has no tpComp and an empty vComp. The presence of the vComp key is enough
  // to make the item, and the missing type takes the first value.
  EXPECT_EQ(p1.Comp[1]->tpComp, TComp::tcValePedagio);
  EXPECT_EQ(p1.infBanc.PIX, "chave");
  // The bank data are alternatives: a filled PIX leaves codBanco unread here, and in payment 2
  // CNPJIPEF does the same to bank and agency.
  EXPECT_EQ(p1.infBanc.codBanco, "");
  const TinfPagCollectionItem& p2 = *a.infPag[1];
  EXPECT_EQ(p2.CNPJCPF, "888");
  EXPECT_EQ(p2.indAltoDesemp, TIndicador::tiNao);
  ASSERT_EQ(p2.infPrazo.Count(), 1);
  // An empty nParcela reads as 1, not 0.
  EXPECT_EQ(p2.infPrazo[0]->nParcela, 1);
  EXPECT_DOUBLE_EQ(p2.infPrazo[0]->dVenc, vero::rtl::EncodeDate(2024, 5, 10));
  EXPECT_EQ(p2.infBanc.CNPJIPEF, "777");
  // The joined text is empty only if both fields are.
  EXPECT_EQ(p2.infBanc.codBanco + p2.infBanc.codAgencia, "");

  // Counting starts at 001, so a lone infPag002 is not found.
  TMDFe sem;
  Ler(sem, kEmitSP + IniDe({"[infPag002]", "CNPJCPF=1"}));
  EXPECT_EQ(sem.rodo.infANTT.infPag.Count(), 0);
}

// Vehicle and owner are read under separate conditions: placa opens the vehicle keys and CNPJCPF
// the owner's. Here the plate is empty and the owner filled, so tara=900 is ignored while the
// owner is kept; the second model is the reverse case.
TEST(MDFeIniLeitura, VeiculoDonoECondutores) {
  TMDFe m;
  Ler(m, kEmitSP + IniDe({"[veicTracao]", "placa=", "tara=900", "CNPJCPF=12345678909", "xNome=DONO", "UFProp=PR",
                          "tpProp=2", "[moto001]", "xNome=JOAO", "CPF=1", "[moto002]", "xNome=ANA", "[reboque01]",
                          "placa=R1", "tpCar=03", "CNPJCPF=5", "[reboque02]", "placa=R2", "IE=9"}));
  const TveicTracao& v = m.rodo.veicTracao;
  EXPECT_EQ(v.tara, 0);  // no plate: the vehicle keys are not read
  EXPECT_EQ(v.prop.CNPJCPF, "12345678909");
  // The missing IE becomes ISENTO only once the tractor's owner exists; comPlaca has no owner and
  // keeps it empty.
  EXPECT_EQ(v.prop.IE, "ISENTO");
  EXPECT_EQ(v.prop.UF, "PR");
  EXPECT_EQ(v.prop.tpProp, TtpProp::tpOutros);
  ASSERT_EQ(v.condutor.Count(), 2);
  EXPECT_EQ(v.condutor[1]->xNome, "ANA");
  ASSERT_EQ(m.rodo.veicReboque.Count(), 2);
  EXPECT_EQ(m.rodo.veicReboque[0]->prop.CNPJCPF, "5");
  EXPECT_EQ(m.rodo.veicReboque[0]->prop.IE, "");  // no ISENTO default for a trailer
  EXPECT_EQ(m.rodo.veicReboque[0]->tpCar, TTipoCarroceria::tcGraneleira);
  EXPECT_EQ(m.rodo.veicReboque[1]->prop.IE, "");  // no owner without its CNPJCPF

  TMDFe comPlaca;
  Ler(comPlaca, kEmitSP + IniDe({"[veicTracao]", "placa=ABC1234", "tara=900", "tpRod=03"}));
  EXPECT_EQ(comPlaca.rodo.veicTracao.tara, 900);
  EXPECT_EQ(comPlaca.rodo.veicTracao.tpRod, TTipoRodado::trCavaloMecanico);
  EXPECT_EQ(comPlaca.rodo.veicTracao.prop.IE, "");
}

TEST(MDFeIniLeitura, OModalEscolheOsGruposLidos) {
  // One text holds the groups of all four modals, so what is filled depends on the modal key
  // alone. The air and water groups lack the key that opens them and stay empty even when their
  // modal is chosen.
  const std::string grupos = IniDe({"[Rodo]", "codAgPorto=P", "[aereo]", "nac=", "matr=M", "[aquav]", "tpEmb=01",
                                    "[infTermCarreg1]", "cTermCarreg=T", "[ferrov]", "xPref=PX", "qVag=3",
                                    "dhTrem=10/05/2024", "[vag001]", "serie=S", "TU=1,5"});
  struct Caso {
    std::string modal;
    bool rodo, ferro;
  };
  for (const Caso& c : {Caso{"1", true, false}, Caso{"2", false, false}, Caso{"3", false, false},
                        Caso{"4", false, true}}) {
    TMDFe m;
    Ler(m, kEmitSP + "[ide]\r\nmodal=" + c.modal + "\r\n" + grupos);
    // Comparing the test with the expected flag checks both directions: the group is filled for
    // its own modal and left alone for the others.
    EXPECT_EQ(m.rodo.codAgPorto == "P", c.rodo) << c.modal;
    EXPECT_EQ(m.aereo.matr, "") << c.modal;  // no air group without "nac"
    EXPECT_EQ(m.aquav.tpEmb, "") << c.modal;  // nor water group without agency or IRIN
    EXPECT_EQ(m.aquav.infTermCarreg.Count(), 0);
    EXPECT_EQ(m.ferrov.qVag == 3, c.ferro) << c.modal;
    EXPECT_EQ(m.ferrov.vag.Count(), c.ferro ? 1 : 0) << c.modal;
  }
}

// A code outside the table differs from a missing one: tpTransp=x gives ttNenhum, while leaving
// the key out gives ttETC. A serie that is not a number falls back to its default of 1.
TEST(MDFeIniLeitura, CodigosForaDaTabelaDaoOPrimeiroValor) {
  TMDFe m;
  Ler(m, kEmitSP + IniDe({"[ide]", "indCanalVerde=S", "tpEmit=9", "tpTransp=x", "modal=7", "serie=abc"}));
  EXPECT_EQ(m.ide.indCanalVerde, TIndicador::tiSim);
  EXPECT_EQ(m.ide.tpEmit, TTpEmitenteMDFe::teTransportadora);
  EXPECT_EQ(m.ide.tpTransp, TTransportadorMDFe::ttNenhum);
  EXPECT_EQ(m.ide.modal, TModalMDFe::moRodoviario);
  EXPECT_EQ(m.ide.serie, 1);
}

// The punctuation is dropped before the value is kept. A value with no digits ends the list, so
// the third reader is not reached although its CNPJCPF is filled.
TEST(MDFeIniLeitura, LeitoresAutorizadosPelosDigitos) {
  TMDFe m;
  Ler(m, kEmitSP + IniDe({"[autXML01]", "CNPJCPF=11.222.333/0001-81", "[autXML02]", "CNPJCPF=sem", "[autXML03]",
                          "CNPJCPF=1"}));
  ASSERT_EQ(m.autXML.Count(), 1);
  EXPECT_EQ(m.autXML[0]->CNPJCPF, "11222333000181");
}

// A section's number is the path to it, three digits per level: lacUnidCarga001001001001001 is
// city, document, transport unit, cargo unit and seal. The path does not say which kind of
// document it hangs from, so one [peri001001001] is read into the CT-e, the NF-e and the MDF-e
// alike. DESC002 has an empty name and ends the cities.
TEST(MDFeIniLeitura, DocumentosDaCidadeESuasSecoes) {
  std::string texto = kEmitSP + IniDe({"[DESC001]", "cMunDescarga=3550308", "xMunDescarga=SAO PAULO"});
  // The CT-e and the NF-e number 1 share what is below them.
  texto += IniDe({"[infCTe001001]", "chCTe=C1", "indPrestacaoParcial=1", "[infNFe001001]", "chNFe=N1",
                  "[infMDFeTransp001001]", "chMDFe=M1", "indReentrega=1", "[peri001001001]", "nONU=1203",
                  "[infNFePrestParcial001001001]", "chNFe=P1", "[infEntregaParcial001001]", "qtdTotal=10",
                  "qtdParcial=2,5", "[infUnidTransp001001001]", "idUnidTransp=U1", "qtdRat=1,5", "tpUnidTransp=2",
                  "[lacUnidTransp001001001001]", "nLacre=L1", "[infUnidCarga001001001001]", "idUnidCarga=K1",
                  "tpUnidCarga=3", "[lacUnidCarga001001001001001]", "nLacre=L2", "[DESC002]", "xMunDescarga="});
  TMDFe m;
  Ler(m, texto);
  ASSERT_EQ(m.infDoc.infMunDescarga.Count(), 1);
  const TinfMunDescargaCollectionItem& c = *m.infDoc.infMunDescarga[0];
  EXPECT_EQ(c.cMunDescarga, 3550308);
  ASSERT_EQ(c.infCTe.Count(), 1);
  ASSERT_EQ(c.infNFe.Count(), 1);
  ASSERT_EQ(c.infMDFeTransp.Count(), 1);
  const TinfCTeCollectionItem& cte = *c.infCTe[0];
  EXPECT_EQ(cte.indPrestacaoParcial, TIndicadorEx::tieSim);
  ASSERT_EQ(cte.infNFePrestParcial.Count(), 1);
  EXPECT_DOUBLE_EQ(cte.infEntregaParcial.qtdParcial, 2.5);
  ASSERT_EQ(cte.infUnidTransp.Count(), 1);
  EXPECT_EQ(cte.infUnidTransp[0]->tpUnidTransp, TUnidTransp::utRodoReboque);
  EXPECT_DOUBLE_EQ(cte.infUnidTransp[0]->qtdRat, 1.5);
  ASSERT_EQ(cte.infUnidTransp[0]->lacUnidTransp.Count(), 1);
  ASSERT_EQ(cte.infUnidTransp[0]->infUnidCarga.Count(), 1);
  EXPECT_EQ(cte.infUnidTransp[0]->infUnidCarga[0]->tpUnidCarga, TUnidCarga::ucPallet);
  EXPECT_EQ(cte.infUnidTransp[0]->infUnidCarga[0]->lacUnidCarga[0]->nLacre, "L2");
  for (const TPeriCTeCollection* peri : std::initializer_list<const TPeriCTeCollection*>{&cte.peri, &c.infNFe[0]->peri, &c.infMDFeTransp[0]->peri}) {
    ASSERT_EQ(peri->Count(), 1);
    EXPECT_EQ((*peri)[0]->nONU, "1203");
  }
  // The same transport unit already checked under the CT-e.
  EXPECT_EQ(c.infNFe[0]->infUnidTransp.Count(), 1);
  EXPECT_EQ(c.infMDFeTransp[0]->indReentrega, "1");
}

// Numbers up to 999 take three digits and later ones five, so document 1000 is infCTe00101000. Its
// first three significant digits are also 100, which is why a number cut short would land on the
// sections of CT-e 100.
TEST(MDFeIniLeitura, DocumentoMilNumeradoComCincoDigitos) {
  std::string texto = kEmitSP + IniDe({"[DESC001]", "xMunDescarga=X"});
  for (int n = 1; n <= 1001; ++n) {
    const std::string num = n <= 999 ? std::string(3 - std::to_string(n).size(), '0') + std::to_string(n)
                                     : std::string(5 - std::to_string(n).size(), '0') + std::to_string(n);
    texto += "[infCTe001" + num + "]\r\nchCTe=C" + std::to_string(n) + "\r\n";
  }
  // Below CT-e 100: a document from 1000 on must not take these as its own.
  texto += IniDe({"[peri001100001]", "nONU=1", "[infEntregaParcial001100]", "qtdTotal=5"});
  TMDFe m;
  Ler(m, texto);
  const TinfCTeCollection& ctes = m.infDoc.infMunDescarga[0]->infCTe;
  ASSERT_EQ(ctes.Count(), 1001);
  EXPECT_EQ(ctes[998]->chCTe, "C999");
  EXPECT_EQ(ctes[999]->chCTe, "C1000");
  // Indexes start at 0 and section numbers at 1: ctes[99] is CT-e 100, the owner of these
  // sections, and ctes[999] is CT-e 1000.
  EXPECT_EQ(ctes[99]->peri.Count(), 1);
  EXPECT_DOUBLE_EQ(ctes[99]->infEntregaParcial.qtdTotal, 5);
  EXPECT_EQ(ctes[999]->peri.Count(), 0);
  EXPECT_DOUBLE_EQ(ctes[999]->infEntregaParcial.qtdTotal, 0);
}

// A policy exists if it has xSeg, nApol or at least one endorsement. The first qualifies by
// aver001001 and the second by nApol; the third has only a CNPJ and ends the list, so seg004 is
// not read despite its name.
TEST(MDFeIniLeitura, SeguroPeloNomePelaApoliceOuPelaAverbacao) {
  TMDFe m;
  Ler(m, kEmitSP + IniDe({"[seg001]", "respSeg=2", "CNPJCPF=1", "[aver001001]", "nAver=A1", "[aver001002]",
                          "nAver=A2", "[seg002]", "nApol=AP", "[seg003]", "CNPJ=9", "[seg004]", "xSeg=DEPOIS"}));
  ASSERT_EQ(m.seg.Count(), 2);
  EXPECT_EQ(m.seg[0]->respSeg, TRspSegMDFe::rsTomadorServico);
  EXPECT_EQ(m.seg[0]->xSeg, "");
  EXPECT_EQ(m.seg[0]->aver.Count(), 2);
  EXPECT_EQ(m.seg[1]->nApol, "AP");
  EXPECT_EQ(m.seg[1]->respSeg, TRspSegMDFe::rsEmitente);
}

// An empty [prodPred] counts as absent and closes the place sections that depend on it, so the CEP
// given for loading stays 0.
TEST(MDFeIniLeitura, ProdutoSoComSecaoQueTemChaves) {
  TMDFe vazio;
  Ler(vazio, kEmitSP + IniDe({"[prodPred]", "[infLocalCarrega]", "CEP=13000000"}));
  EXPECT_EQ(vazio.prodPred.infLocalCarrega.CEP, 0);

  TMDFe m;
  Ler(m, kEmitSP + IniDe({"[prodPred]", "tpCarga=05", "xProd=SOJA", "[infLocalDescarrega]", "CEP=13000000",
                          "latitude=-22,9", "[infRespTec]", "CNPJ=1", "[tot]", "qCT=4", "qNF=5", "vCarga=1.500,25",
                          "cUnid=02"}));
  EXPECT_EQ(m.prodPred.tpCarga, TCarga::tcCargaGeral);
  EXPECT_EQ(m.prodPred.infLocalDescarrega.CEP, 13000000);
  EXPECT_DOUBLE_EQ(m.prodPred.infLocalDescarrega.latitude, -22.9);
  EXPECT_EQ(m.infRespTec.CNPJ, "1");
  EXPECT_EQ(m.tot.qCT, 4);
  EXPECT_EQ(m.tot.qNF, 5);
  EXPECT_DOUBLE_EQ(m.tot.vCarga, 1500.25);
  EXPECT_EQ(m.tot.cUnid, TUnidMed::uTON);
}

// A date that cannot be converted throws instead of becoming 0, the value dhEmi has when its key
// is missing.
TEST(MDFeIniLeitura, DataQueNaoEDataParaALeitura) {
  TMDFe m;
  EXPECT_THROW(Ler(m, kEmitSP + IniDe({"[ide]", "dhEmi=ontem"})), vero::rtl::Exception);
  TMDFe d;
  Ler(d, kEmitSP + IniDe({"[ide]", "dhEmi=10/05/2024 14:30:00"}));
  EXPECT_DOUBLE_EQ(d.ide.dhEmi, vero::rtl::EncodeDateTime(2024, 5, 10, 14, 30, 0, 0));
}

// The same argument takes INI text or a path. Text that is neither, and the path of a file that
// does not exist, both throw instead of giving an empty model.
TEST(MDFeIniLeitura, TextoOuNomeDeArquivo) {
  TMDFe m;
  EXPECT_THROW(Ler(m, "isto nao e ini"), vero::rtl::Exception);
  vero::testsupport::TToolSandbox pasta("mdfe-ini");
  EXPECT_THROW(Ler(m, pasta.Path("falta.ini")), vero::rtl::Exception);
  const std::string arquivo = pasta.Write("manifesto.ini", kEmitSP + IniDe({"[ide]", "nMDF=42"}));
  TMDFe lido;
  Ler(lido, arquivo);
  EXPECT_EQ(lido.ide.nMDF, 42);
  EXPECT_EQ(lido.ide.cUF, 35);
}

}  // namespace
}  // namespace vero::documents::mdfe::testes
