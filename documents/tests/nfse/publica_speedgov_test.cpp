// The Publica and SpeedGov layouts: Publica's instalments, recipient,
// property, federal and municipal taxes, foreign trade and building work,
// its reader and INI instalments; SpeedGov's reform groups at the end of
// InfRps, its recipient, service and values additions, its reader and INI
// keys, and its code table.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/nfse/providers/SpeedGov/SpeedGovCodigos.h"
#include "documents/tests/nfse/LeiautesNFSe.h"
#include "documents/tests/nfse/ProvedorTabelas.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

// One row of a table-driven check. ajuste changes a freshly filled note, then the XML written from
// it must hold the texts in presentes and none of those in ausentes. A text that spans several
// tags also fixes their order and that nothing stands between them.
struct Caso {
  const char* caso;
  // A plain function pointer, so a lambda used here can't capture. With nullptr the note stays as
  // PreencherABRASFv1 left it.
  void (*ajuste)(TNFSe&);
  std::vector<const char*> presentes;
  // An empty list checks nothing, so a row can test presence alone or absence alone.
  std::vector<const char*> ausentes;
};

// The SpeedGov table passes its own provider type, because regime codes are translated through the
// provider's table. Publica's table uses the default.
template <typename P = TProvedorABRASF>
void Conferir(std::string_view classe, std::span<const Caso> casos) {
  // Provider and note are built anew for each row, so a field set by one row can't reach the next
  // and rows can be moved or removed freely.
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    P p;
    TNFSe n;
    PreencherABRASFv1(n);
    if (c.ajuste) c.ajuste(n);
    const TEscrito e = Escrever(1, classe, p, n);
    // EXPECT rather than ASSERT, so one run reports all the wrong fragments of a row, each with
    // the whole XML beside it.
    for (const char* t : c.presentes) EXPECT_TRUE(Tem(e.Xml, t)) << t << "\n" << e.Xml;
    for (const char* t : c.ausentes) EXPECT_FALSE(Tem(e.Xml, t)) << t << "\n" << e.Xml;
  }
}

// ---- Publica ----

constexpr const char* kNameSpacePublica = "http://www.publica.inf.br";

// Appends instalments whose fields all follow from their number: the third has Parcela "3", Valor
// 301.5 and falls due on 3 April 2025. The number is also the day of the month, so quantas can't
// go above 30.
void Parcelas(TNFSe& n, int quantas) {
  for (int i = 1; i <= quantas; ++i) {
    TParcelasCollectionItem& p = *n.CondicaoPagamento.Parcelas.New();
    p.Parcela = std::to_string(i);
    p.Valor = 100.5 * i;
    p.DataVencimento = vero::rtl::EncodeDate(2025, 4, i);
    // Publica writes this condition as code 3, as the three-instalment case expects.
    p.Condicao = TnfseCondicaoPagamento::cpAPrazo;
  }
}

// Each row sets just enough for one group to appear, change shape or stay out. Two rows show the
// limits: vServMoeda 5 without tpMoeda writes no comExt, while a lone vRetIRRF opens
// TributosFederais but leaves it empty, with no PisCofins inside.
TEST(Publica, EdgeCasesOfItsGroups) {
  const Caso casos[] = {
      {"sem parcelas", nullptr, {"</Tomador>"}, {"CondicaoPagamento", "Destinatario", "Imovel", "TributosFederais"}},
      {"três parcelas",
       [](TNFSe& n) { Parcelas(n, 3); },
       {"</Tomador><CondicaoPagamento><Parcelas><Condicao>3</Condicao><Parcela>1</Parcela><Valor>100.50</Valor>"
        "<DataVencimento>2025-04-01</DataVencimento></Parcelas><Parcelas>"},
       {}},
      {"destinatário com documento curto",
       [](TNFSe& n) {
         n.IBSCBS.dest.RazaoSocial = "Dest";
         // Three digits still count as a document: the recipient becomes type 1 and "123" goes out
         // as it stands. With no address set, Destinatario closes right after Nome.
         n.IBSCBS.dest.CNPJCPF = "123";
       },
       {"</Tomador><Destinatario><TipoDestinatario>1</TipoDestinatario><Identificacao>123</Identificacao>"
        "<Nome>Dest</Nome></Destinatario>"},
       {"<Endereco><Cep>"}},
      {"destinatário estrangeiro",
       [](TNFSe& n) {
         n.IBSCBS.dest.RazaoSocial = "Dest";
         // With a NIF and no CNPJCPF the type becomes 3 and the NIF takes the place of the
         // document in Identificacao.
         n.IBSCBS.dest.NIF = "NIF77";
         // This postal code is set but not written: the expected Endereco holds CodigoPais alone.
         n.IBSCBS.dest.Endereco.endExt.cEndPost = "1000-100";
         n.IBSCBS.dest.Endereco.endExt.CodigoPais = 6076;
       },
       {"<TipoDestinatario>3</TipoDestinatario><Identificacao>NIF77</Identificacao>",
        "<Endereco><CodigoPais>6076</CodigoPais></Endereco></Destinatario>"},
       {}},
      {"imóvel no exterior",
       [](TNFSe& n) {
         n.IBSCBS.imovel.cCIB = "12345678";
         // The foreign postal code is the only address field set, and it is enough to make the
         // property type 2 and to open its Endereco.
         n.IBSCBS.imovel.Endereco.endExt.cEndPost = "99";
       },
       {"<Imovel><TipoImovel>2</TipoImovel><CIB>12345678</CIB><Endereco>"},
       {}},
      {"comércio exterior em reais",
       [](TNFSe& n) {
         // The note's currency code isn't the one written: 790 in the note comes out as tpMoeda
         // 986.
         n.Servico.ComExterior.tpMoeda = 790;
         n.Servico.CodigoNBS = "115022000";
         // The place of rendering must come straight after CodigoMunicipio and before cNBS, with
         // comExt last. The expected text runs across all four to hold that order.
         n.Servico.cMunPrestacao = 3550308;
       },
       {"</CodigoMunicipio><CodigoMunicipioLocalPrestacao>3550308</CodigoMunicipioLocalPrestacao><cNBS>115022000"
        "</cNBS><comExt><mdPrestacao>",
        "<tpMoeda>986</tpMoeda>"},
       {}},
      {"sem moeda", [](TNFSe& n) { n.Servico.ComExterior.vServMoeda = 5; }, {}, {"comExt"}},
      {"só uma retenção federal",
       [](TNFSe& n) { n.Servico.Valores.tribFed.vRetIRRF = 3; },
       {"<TributosFederais></TributosFederais>"},
       {"PisCofins"}},
      {"PIS/COFINS 04",
       [](TNFSe& n) { n.Servico.Valores.tribFed.CST = TCST::cst04; },
       {"<TributosFederais><PisCofins><CST>04</CST><PercentualAliquotaPis>0.00</PercentualAliquotaPis>"
        "<PercentualAliquotaCofins>0.00</PercentualAliquotaCofins><TipoRetencaoPisCofins>"},
       {"ValorBaseCalculoPisCofins"}},
      {"imunidade",
       [](TNFSe& n) {
         // tribMun must begin with tpImunidade here, so the kind of immunity is given together
         // with the immune tribISSQN.
         n.Servico.Valores.tribMun.tribISSQN = TtribISSQN::tiImunidade;
         n.Servico.Valores.tribMun.tpImunidade = TtpImunidade::timTemplos;
       },
       {"<tribMun><tpImunidade>"},
       {}},
      {"obra por código com endereço",
       [](TNFSe& n) {
         TDadosConstrucaoCivil& c = n.ConstrucaoCivil;
         // Type 2 identifies the work by its code: CodigoObra and Art are written, then the street
         // as plain text in Endereco. The CEP set below doesn't bring in EnderecoCompleto.
         c.TipoIdentificacaoObra = 2;
         c.CodigoObra = "OB1";
         c.Art = "ART1";
         c.Endereco.Endereco = "Rua da Obra";
         c.Endereco.CEP = "01001000";
       },
       {"<ConstrucaoCivil><TipoIdentificacaoObra>2</TipoIdentificacaoObra><CodigoObra>OB1</CodigoObra><Art>ART1"
        "</Art><Endereco>Rua da Obra</Endereco></ConstrucaoCivil>"},
       {"EnderecoCompleto"}},
      {"obra por endereço",
       [](TNFSe& n) {
         TDadosConstrucaoCivil& c = n.ConstrucaoCivil;
         // Type 1 identifies the work by its address. EnderecoCompleto is written even with no
         // street, which leaves Logradouro empty, and inscImobFisc goes out as Cib after it. With
         // no type at all, the row after this one gets no ConstrucaoCivil.
         c.TipoIdentificacaoObra = 1;
         // Set only to show that type 1 leaves the code out.
         c.CodigoObra = "OB1";
         c.Endereco.CEP = "01001000";
         c.Endereco.UF = "SP";
         c.inscImobFisc = "IM-9";
       },
       {"<TipoIdentificacaoObra>1</TipoIdentificacaoObra><EnderecoCompleto><Cep>01001000</Cep><Logradouro>"
        "</Logradouro>",
        "<Uf>SP</Uf></EnderecoCompleto><Cib>IM-9</Cib></ConstrucaoCivil>"},
       {"<CodigoObra>"}},
      {"obra sem tipo", [](TNFSe& n) { n.ConstrucaoCivil.CodigoObra = "OB1"; }, {}, {"ConstrucaoCivil"}},
      {"tomador no exterior",
       [](TNFSe& n) {
         // For a recipient abroad the address ends with the country code and the city's name,
         // after Cep. The name has to come from xMunicipio.
         n.Tomador.Endereco.CodigoMunicipio = "9999999";
         n.Tomador.Endereco.CodigoPais = 6076;
         n.Tomador.Endereco.xMunicipio = "Lisboa";
       },
       {"<Cep>01001000</Cep><CodigoPais>6076</CodigoPais><Municipio>Lisboa</Municipio></Endereco>"},
       {}},
  };
  Conferir("TNFSeW_Publica", casos);
}

// Eleven is one above the limit of ten. The writer raises an alert but drops nothing, so the XML
// and the INI must both hold all eleven.
TEST(Publica, ElevenInstalmentsAreWrittenWithOneAlert) {
  TProvedorABRASF p;
  TNFSe n;
  PreencherABRASFv1(n);
  Parcelas(n, 11);
  const TEscrito e = Escrever(1, "TNFSeW_Publica", p, n);
  size_t quantas = 0;
  // Counts opening tags only: "</Parcelas>" doesn't contain "<Parcelas>". Searching again from i +
  // 1 steps past the match just found and lets the loop end.
  for (size_t i = e.Xml.find("<Parcelas>"); i != std::string::npos; i = e.Xml.find("<Parcelas>", i + 1)) ++quantas;
  EXPECT_EQ(quantas, 11u);
  EXPECT_TRUE(Tem(e.Alertas, "Parcelas")) << e.Alertas;
  EXPECT_TRUE(Tem(e.Alertas, "Número de ocorrências maior que o máximo permitido - Máximo 10")) << e.Alertas;
  const std::string ini = Ini(1, "TNFSeW_Publica", p, n);
  EXPECT_NE(SecaoIni(ini, "Parcelas11"), "(ausente)") << ini;
  // SecaoIni answers "(ausente)" for a section that isn't there. Checking 12 as well as 11 shows
  // that the sections end with the last instalment.
  EXPECT_EQ(SecaoIni(ini, "Parcelas12"), "(ausente)") << ini;
}

TEST(Publica, RpsWithInstalmentsPassesThePublicaSchema) {
  // The provider and the batch wrapper below must use the same namespace, or the RPS wouldn't
  // match the schema.
  TProvedorABRASF p(kNameSpacePublica);
  TNFSe n;
  PreencherABRASFv1(n);
  Parcelas(n, 2);
  const TEscrito e = Escrever(1, "TNFSeW_Publica", p, n);
  vero::testsupport::TToolSandbox dir("nfse-publica");
  std::string lote = LoteV1(e.Xml, kNameSpacePublica);
  // The schema check needs versao on the batch, which is added next to its id. 11 is the length of
  // id="Lote_7" with its quotes. If the wrapper stopped writing that id, find would give npos and
  // replace would throw.
  lote.replace(lote.find("id=\"Lote_7\""), 11, "id=\"Lote_7\" versao=\"3.00\"");
  dir.Write("lote.xml", lote);
  // --path lets xmllint look for imported schemas in the ABRASF folder, and 2>&1 brings its
  // messages into r.output. Exit code 0 means that the batch is valid.
  const auto r = dir.Run("xmllint --noout --path '" + EsquemasABRASF() + "' --schema '" + EsquemasMunicipais() +
                         "PUBLICA/schema_nfse_v03.xsd' lote.xml 2>&1");
  EXPECT_EQ(r.exitCode, 0) << r.output << "\n" << e.Xml;
}

// A round trip: the reader is fed what the writer produced, so a change to one side's element
// names shows up here.
TEST(Publica, ReaderTakesInstalmentsAndTheBuildingWork) {
  TProvedorABRASF p;
  TNFSe n;
  PreencherABRASFv1(n);
  Parcelas(n, 3);
  // Type 1 is needed for the full address, which carries the country code back to the reader.
  n.ConstrucaoCivil.TipoIdentificacaoObra = 1;
  n.ConstrucaoCivil.Endereco.CEP = "01001000";
  n.ConstrucaoCivil.Endereco.Endereco = "Rua da Obra";
  n.ConstrucaoCivil.Endereco.CodigoPais = 1058;
  n.ConstrucaoCivil.inscImobFisc = "IM-9";
  const TEscrito e = Escrever(1, "TNFSeW_Publica", p, n);
  TNFSe lida;
  Ler(1, "TNFSeR_Publica", p, e.Xml, lida);
  // ASSERT, because Items(2) below needs three instalments. Items counts from 0, so it is the
  // third: 100.5 * 3 = 301.5.
  ASSERT_EQ(lida.CondicaoPagamento.Parcelas.Count(), 3);
  EXPECT_EQ(lida.CondicaoPagamento.Parcelas.Items(2)->Parcela, "3");
  EXPECT_DOUBLE_EQ(lida.CondicaoPagamento.Parcelas.Items(2)->Valor, 301.5);
  EXPECT_EQ(lida.CondicaoPagamento.Parcelas.Items(2)->Condicao, TnfseCondicaoPagamento::cpAPrazo);
  EXPECT_EQ(lida.ConstrucaoCivil.TipoIdentificacaoObra, 1);
  EXPECT_EQ(lida.ConstrucaoCivil.Endereco.Endereco, "Rua da Obra");
  EXPECT_EQ(lida.ConstrucaoCivil.Endereco.CodigoPais, 1058);
  EXPECT_EQ(lida.ConstrucaoCivil.inscImobFisc, "IM-9");
  // And from an NFS-e's InfNfse.
  TNFSe nfse;
  Ler(1, "TNFSeR_Publica", p,
      "<CompNfse><Nfse><InfNfse><Numero>1</Numero><CondicaoPagamento><Parcelas><Condicao>1</Condicao>"
      "<Parcela>1</Parcela><Valor>9.90</Valor><DataVencimento>2025-05-01</DataVencimento></Parcelas>"
      "</CondicaoPagamento></InfNfse></Nfse></CompNfse>",
      nfse);
  ASSERT_EQ(nfse.CondicaoPagamento.Parcelas.Count(), 1);
  EXPECT_DOUBLE_EQ(nfse.CondicaoPagamento.Parcelas.Items(0)->Valor, 9.9);
}

TEST(Publica, IniInstalmentsStopAtTheFirstMissingSection) {
  TProvedorABRASF p;
  TNFSe n;
  // Section 02 is left out on purpose. The reader counts up from 01 and stops at the gap, so
  // Parcelas03 is never read and the count is 1. Values use a decimal comma, dates day/month/year.
  LerIni(
      1, "TNFSeR_Publica", p,
      "[IdentificacaoNFSe]\r\nTipoXML=RPS\r\n[Parcelas01]\r\nParcela=1\r\nValor=10,50\r\nDataVencimento=01/04/2025\r\n"
      "[Parcelas03]\r\nParcela=3\r\nValor=30\r\n",
      n);
  ASSERT_EQ(n.CondicaoPagamento.Parcelas.Count(), 1);
  EXPECT_DOUBLE_EQ(n.CondicaoPagamento.Parcelas.Items(0)->Valor, 10.5);
}

// ---- SpeedGov ----

// SpeedGov's regime codes, from its code table.
class TProvedorSpeedGov : public TProvedorTabelas {
 public:
  // The conversions tested at the end of the SpeedGov part run on this table.
  TProvedorSpeedGov() : TProvedorTabelas(speedgov::kTabelas) {}
};

// Fills what the reform groups need. It has the signature of Caso::ajuste, so a row can use it
// directly, and other rows call it first and then change one field.
void Reforma(TNFSe& n) {
  // The offset of DhEmi depends on this State.
  n.Prestador.Endereco.UF = "SP";
  n.cLocEmi = "3550308";
  n.verAplic = "App-1";
  // Written twice: as dCompet in DadosDPS and as DataCompetencia at the end of InfRps.
  n.Competencia = vero::rtl::EncodeDate(2025, 3, 1);
  n.RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retMicroempresarioEmpresaPP;
  n.IBSCBS.cIndOp = "020101";
  // These two feed several elements: IBSUFValor 10.00 and IBSMunValor 5.00, their sum 15.00 in
  // IBSValorTotal, and pTotTribEst and pTotTribMun inside Valores.
  n.IBSCBS.valores.ValorIbsEstadual = 10;
  n.IBSCBS.valores.ValorIbsMunicipal = 5;
  n.IBSCBS.valores.trib.gIBSCBS.CST = TCSTIBSCBS::cst000;
  n.IBSCBS.valores.trib.gIBSCBS.cClassTrib = "000001";
  // The place of incidence is read from infNFSe, not from the note's own IBSCBS, and is a number
  // here while cLocEmi is text.
  n.infNFSe.IBSCBS.cLocalidadeIncid = 3550308;
  n.infNFSe.IBSCBS.xLocalidadeIncid = "Sao Paulo";
}

// The first row is the baseline: without reform data InfRps closes right after Tomador. In the
// full row DhEmi is matched without its offset, which has a test of its own below.
TEST(SpeedGov, EdgeCasesOfItsGroups) {
  const Caso casos[] = {
      {"sem dados da reforma",
       nullptr,
       {"</Tomador></InfRps>"},
       {"DadosDPS", "ControleIBSCBS", "<IBSCBS>", "DataCompetencia", "Destinatario"}},
      {"destinatário só com nome",
       [](TNFSe& n) { n.IBSCBS.dest.RazaoSocial = "Dest"; },
       {"</Tomador><Destinatario><Nome>Dest</Nome></Destinatario></InfRps>"},
       {"Logradouro"}},
      {"destinatário com cidade",
       [](TNFSe& n) {
         n.IBSCBS.dest.RazaoSocial = "Dest";
         // One address field brings in the whole address: the texts not set are written empty and
         // the codes as 0. With the name alone, as in the row before, no address element appears.
         n.IBSCBS.dest.Endereco.xMunicipio = "Campinas";
       },
       {"<Nome>Dest</Nome><Logradouro></Logradouro><Numero></Numero><Bairro></Bairro><Cidade>Campinas</Cidade>"
        "<UF></UF><CEP></CEP><CodMunicipio>0</CodMunicipio><CodPais>0</CodPais></Destinatario>"},
       {}},
      {"reforma completa",
       &Reforma,
       {"<DadosDPS><TpEmit>", "<DhEmi>2025-03-01T10:20:30",
        "</DhEmi><VerAplic>App-1</VerAplic>"
        "<CLocEmi>3550308</CLocEmi><CLocPrestacao>3550308</CLocPrestacao>",
        "<RegEspTrib>6</RegEspTrib><serie>A1</serie><nDPS>10</nDPS><dCompet>2025-03-01</dCompet></DadosDPS>"
        "<ControleIBSCBS><FinNFSe>0</FinNFSe>",
        "<CIndOp>020101</CIndOp><CST>000</CST><cClassTrib>000001</cClassTrib></ControleIBSCBS><IBSCBS>",
        "<IBSUFValor>10.00</IBSUFValor><IBSMunValor>5.00</IBSMunValor>", "<IBSValorTotal>15.00</IBSValorTotal>",
        "<LocalidadeIncidenciaCod>3550308</LocalidadeIncidenciaCod><LocalidadeIncidenciaNome>Sao Paulo"
        "</LocalidadeIncidenciaNome></IBSCBS><DataCompetencia>2025-03-01</DataCompetencia></InfRps>",
        "<pTotTribEst>10.00</pTotTribEst><pTotTribMun>5.00</pTotTribMun></Valores>"},
       {"RegApTribSN"}},
      {"optante ME/EPP",
       [](TNFSe& n) {
         Reforma(n);
         // ME/EPP is written as 3 and brings RegApTribSN with it. MEI is written as 2 and the full
         // row sets no option; neither has that element.
         n.OptanteSN = TOptanteSN::osnOptanteMEEPP;
       },
       {"<OpSimpNac>3</OpSimpNac>", "<RegApTribSN>"},
       {}},
      {"optante MEI",
       [](TNFSe& n) {
         Reforma(n);
         n.OptanteSN = TOptanteSN::osnOptanteMEI;
       },
       {"<OpSimpNac>2</OpSimpNac>"},
       {"RegApTribSN"}},
      {"base PIS/COFINS igual",
       [](TNFSe& n) {
         // Rates have four decimals and amounts two: 0.65 becomes 0.6500 and 1000 becomes 1000.00.
         n.Servico.Valores.AliquotaPis = 0.65;
         n.Servico.Valores.BaseCalculoPISCOFINS = 1000;
       },
       {"<BaseCalculoPisCofins>1000.00</BaseCalculoPisCofins>", "<AliqPis>0.6500</AliqPis>"},
       {}},
      {"base PIS/COFINS própria",
       [](TNFSe& n) {
         n.Servico.Valores.AliquotaPis = 0.65;
         // A base set to 800 must go out as 800.00 and not be replaced by another amount of the
         // note.
         n.Servico.Valores.BaseCalculoPISCOFINS = 800;
       },
       {"<BaseCalculoPisCofins>800.00</BaseCalculoPisCofins>"},
       {}},
      {"serviço",
       [](TNFSe& n) {
         n.Servico.CodigoNBS = "115022000";
         n.Servico.Descricao = "Suporte";
         n.Servico.CodigoInterContr = "INT-1";
         // Set so that its absence from the XML means something.
         n.InformacoesComplementares = "nao vai";
       },
       {"<CodigoMunicipio>3550308</CodigoMunicipio><cNBS>115022000</cNBS><xDescServ>Suporte</xDescServ>"
        "<cIntContrib>INT-1</cIntContrib></Servico>"},
       {"InformacoesComplementares"}},
  };
  Conferir<TProvedorSpeedGov>("TNFSeW_SpeedGov", casos);
}

// The issue date carries the offset of the provider's State.
TEST(SpeedGov, IssueDateCarriesTheStatesOffset) {
  // A reference to a setting shared beyond this test, so the old mode is read before it is
  // changed.
  auto& fuso = vero::foundation::ConfigTimeZone();
  const auto modo = fuso.ModoDeteccao();
  fuso.SetModoDeteccao(vero::foundation::TTimeZoneModoDeteccao::tzVKN);
  // Puts the old mode back when the test's scope ends, also on an early return or an exception, so
  // later tests don't run with this one's mode.
  struct TVolta {
    vero::foundation::TTimeZoneConf& f;
    vero::foundation::TTimeZoneModoDeteccao m;
    ~TVolta() { f.SetModoDeteccao(m); }
  } volta{fuso, modo};
  TProvedorSpeedGov p;
  TNFSe n;
  PreencherABRASFv1(n);
  Reforma(n);
  const TEscrito e = Escrever(1, "TNFSeW_SpeedGov", p, n);
  EXPECT_TRUE(Tem(e.Xml, "<DhEmi>2025-03-01T10:20:30-03:00</DhEmi>")) << e.Xml;
  EXPECT_FALSE(Tem(e.Alertas, "DhEmi")) << e.Alertas;
}

TEST(SpeedGov, ReaderFillsTheReformFieldsFromAnNfse) {
  TProvedorSpeedGov p;
  TNFSe n;
  // nDPS, TpOper and TpEnteGov come empty and must not stop the reading: CIndOp, which follows two
  // of them, is still checked below.
  Ler(1, "TNFSeR_SpeedGov", p,
      "<CompNfse><Nfse><InfNfse><Numero>7</Numero>"
      "<DadosDPS><TpEmit>1</TpEmit><DhEmi>2025-03-01T10:20:30-03:00</DhEmi><VerAplic>App</VerAplic>"
      "<CLocEmi>3550308</CLocEmi><CTribNac>010701</CTribNac><OpSimpNac>3</OpSimpNac><RegEspTrib>6</RegEspTrib>"
      "<RegApTribSN>2</RegApTribSN><serie>B</serie><nDPS></nDPS><dCompet>2025-03-01</dCompet></DadosDPS>"
      "<Destinatario><CnpjCpf>12345678909</CnpjCpf><Nome>Dest</Nome><Cidade>Campinas</Cidade>"
      "<CodMunicipio>3509502</CodMunicipio></Destinatario>"
      "<ControleIBSCBS><FinNFSe>0</FinNFSe><IndFinal>1</IndFinal><TpOper></TpOper><TpEnteGov></TpEnteGov>"
      "<IndDest>0</IndDest><CIndOp>020101</CIndOp><CST>000</CST><cClassTrib>000001</cClassTrib></ControleIBSCBS>"
      "<IBSCBS><IBSCBSBaseCalculo>900.00</IBSCBSBaseCalculo><IBSUFValor>10.00</IBSUFValor>"
      "<LocalidadeIncidenciaCod>3550308</LocalidadeIncidenciaCod><LocalidadeIncidenciaNome>Sao Paulo"
      "</LocalidadeIncidenciaNome></IBSCBS></InfNfse></Nfse></CompNfse>",
      n);
  EXPECT_EQ(n.Numero, "7");
  EXPECT_EQ(n.verAplic, "App");
  EXPECT_EQ(n.cLocEmi, "3550308");
  EXPECT_EQ(n.Servico.CodigoServicoNacional, "010701");
  EXPECT_EQ(n.OptanteSN, TOptanteSN::osnOptanteMEEPP);
  EXPECT_EQ(n.RegimeEspecialTributacao, TnfseRegimeEspecialTributacao::retMicroempresarioEmpresaPP);
  EXPECT_EQ(n.IdentificacaoRps.Serie, "B");
  // Competencia is a date held as a floating-point number, hence the double comparison.
  EXPECT_DOUBLE_EQ(n.Competencia, vero::rtl::EncodeDate(2025, 3, 1));
  EXPECT_EQ(n.IBSCBS.dest.RazaoSocial, "Dest");
  EXPECT_EQ(n.IBSCBS.dest.Endereco.endNac.CodigoMunicipio, 3509502);
  EXPECT_EQ(n.IBSCBS.cIndOp, "020101");
  EXPECT_EQ(n.IBSCBS.valores.trib.gIBSCBS.cClassTrib, "000001");
  // The base in the IBSCBS group lands in the service's own values, not under n.IBSCBS.
  EXPECT_DOUBLE_EQ(n.Servico.Valores.BaseCalculo, 900);
  EXPECT_DOUBLE_EQ(n.IBSCBS.valores.ValorIbsEstadual, 10);
  EXPECT_EQ(n.infNFSe.IBSCBS.cLocalidadeIncid, 3550308);
  EXPECT_EQ(n.infNFSe.IBSCBS.xLocalidadeIncid, "Sao Paulo");
  // A code outside its list stops the reading with its error.
  EXPECT_TRUE(Tem(ErroAoLer(1, "TNFSeR_SpeedGov", p,
                            "<CompNfse><Nfse><InfNfse><ControleIBSCBS><FinNFSe>9</FinNFSe></ControleIBSCBS>"
                            "</InfNfse></Nfse></CompNfse>"),
                  "Valor string inválido para"));
}

TEST(SpeedGov, RpsRecipientReadFromInfRps) {
  TProvedorSpeedGov p;
  TNFSe n;
  PreencherABRASFv1(n);
  n.IBSCBS.dest.RazaoSocial = "Dest";
  n.IBSCBS.dest.Email = "d@e.com";
  const TEscrito e = Escrever(1, "TNFSeW_SpeedGov", p, n);
  TNFSe lida;
  Ler(1, "TNFSeR_SpeedGov", p, e.Xml, lida);
  EXPECT_EQ(lida.IBSCBS.dest.RazaoSocial, "Dest");
  EXPECT_EQ(lida.IBSCBS.dest.Email, "d@e.com");
}

TEST(SpeedGov, IniKeysAndTheIbsCbsValuesSection) {
  TProvedorSpeedGov p;
  TNFSe n;
  PreencherABRASFv1(n);
  Reforma(n);
  // Set before writing so that the INI is that of an RPS; the text is then read back as it was
  // written.
  n.tpXML = TtpXML::txmlRPS;
  n.Servico.Valores.tribMun.tribISSQN = TtribISSQN::tiExportacao;
  const std::string ini = Ini(1, "TNFSeW_SpeedGov", p, n);
  EXPECT_TRUE(Tem(SecaoIni(ini, "IdentificacaoNFSe"), "cLocEmi=3550308\r\n")) << ini;
  EXPECT_TRUE(Tem(SecaoIni(ini, "Valores"), "tribISSQN=3\r\n")) << ini;
  EXPECT_TRUE(Tem(SecaoIni(ini, "IBSCBSValores"), "ValorIbsEstadual=10\r\n")) << ini;
  TNFSe lida;
  LerIni(1, "TNFSeR_SpeedGov", p, ini, lida);
  EXPECT_EQ(lida.cLocEmi, "3550308");
  EXPECT_EQ(lida.verAplic, "App-1");
  EXPECT_EQ(lida.Servico.Valores.tribMun.tribISSQN, TtribISSQN::tiExportacao);
  EXPECT_DOUBLE_EQ(lida.IBSCBS.valores.ValorIbsMunicipal, 5);
  // All six zero: no section, and reading it leaves the values untouched.
  TNFSe zero;
  PreencherABRASFv1(zero);
  zero.tpXML = TtpXML::txmlRPS;
  zero.Prestador.Endereco.UF = "SP";
  const std::string ini0 = Ini(1, "TNFSeW_SpeedGov", p, zero);
  EXPECT_EQ(SecaoIni(ini0, "IBSCBSValores"), "(ausente)") << ini0;
  TNFSe mantida;
  // A marker value: if the reader reset the group when its section is missing, 7 would become 0.
  mantida.IBSCBS.valores.Cbs = 7;
  LerIni(1, "TNFSeR_SpeedGov", p, ini0, mantida);
  EXPECT_DOUBLE_EQ(mantida.IBSCBS.valores.Cbs, 7);
}

TEST(SpeedGov, CodeTableGivesTheFirstSevenRegimes) {
  TProvedorSpeedGov p;
  EXPECT_EQ(p.RegimeEspecialTributacaoToStr(TnfseRegimeEspecialTributacao::retNenhum), "0");
  EXPECT_EQ(p.RegimeEspecialTributacaoToStr(TnfseRegimeEspecialTributacao::retMicroempresarioEmpresaPP), "6");
  // A regime outside the table gives an empty text and not an error, so a caller can't take the
  // result as a code without looking at it.
  EXPECT_EQ(p.RegimeEspecialTributacaoToStr(TnfseRegimeEspecialTributacao::retLucroReal), "");
  // Starts false so that the true checked below must come from the conversion.
  bool ok = false;
  EXPECT_EQ(p.StrToRegimeEspecialTributacao(ok, "4"), TnfseRegimeEspecialTributacao::retCooperativa);
  EXPECT_TRUE(ok);
}

TEST(SpeedGov, NationalVariantsAreTheNationalLayout) {
  TProvedorABRASF p;
  p.MsgDados.XmlRps.NameSpace = "http://www.sped.fazenda.gov.br/nfse";
  TNFSe n;
  PreencherABRASFv1(n);
  const TEscrito e = Escrever(0, "TNFSeW_SpeedGovAPIPropria", p, n);
  // rfind from position 0 can only match at the very start, so this is a "begins with" test: DPS
  // must be the root, with no declaration before it.
  EXPECT_EQ(e.Xml.rfind("<DPS ", 0), 0u) << e.Xml;
  EXPECT_NE(Leitor(0, p, "TNFSeR_SpeedGovAPIPropria"), nullptr);
}

TEST(PublicaSpeedGov, BadInputGetsTheReadersErrors) {
  TProvedorABRASF p;
  for (const char* classe : {"TNFSeR_Publica", "TNFSeR_SpeedGov"}) {
    SCOPED_TRACE(classe);
    // Only the empty input has a fixed message. For the unclosed and the rootless text it is
    // enough that some error comes back.
    EXPECT_EQ(ErroAoLer(1, classe, p, ""), "Arquivo xml não carregado.");
    EXPECT_NE(ErroAoLer(1, classe, p, "<Rps><InfRps>"), "");
    EXPECT_NE(ErroAoLer(1, classe, p, "sem raiz"), "");
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
