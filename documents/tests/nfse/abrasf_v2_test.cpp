// The ABRASF 2.0x RPS of many provider classes, put inside the batch
// element and judged by xmllint against the ABRASF 2.01, 2.02 and 2.04
// schemas, and the settings the provider classes' rows leave.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Ajustes.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Reader.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"
#include "documents/tests/nfse/ProvedorFalso.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

// The folder of the three schemas. Esquema appends the file name directly, so the trailing slash
// is required.
const std::string kEsquemas =
    std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/ABRASF/";
constexpr const char* kNameSpace = "http://www.abrasf.org.br/nfse.xsd";

// The settings that the tests of both writers and readers share. The namespace must be the one
// Lote puts on the batch, or the RPS would not match the schema.
class TProvedorABRASF : public TProvedorFalso {
 public:
  TProvedorABRASF() {
    MsgDados.XmlRps.NameSpace = kNameSpace;
    Geral.NomeAtributoId = "Id";
    // Marks a line break inside a text: CRLF in the note corresponds to ";" in the XML and in the
    // INI.
    Geral.QuebradeLinha = ";";
  }
};

// A domestic note without intermediary, building work or replaced RPS; the adjustments below add
// these. ExigibilidadeISS and the withholding fields are left at the defaults of the note.
void Preencher(TNFSe& n) {
  n.IdentificacaoRps.Numero = "17";
  n.IdentificacaoRps.Serie = "A";
  n.DataEmissao = vero::rtl::EncodeDateTime(2024, 5, 6, 10, 20, 30, 0);
  n.Competencia = vero::rtl::EncodeDate(2024, 5, 6);
  n.OptanteSimplesNacional = TnfseSimNao::snNao;
  n.IncentivadorCultural = TnfseSimNao::snNao;
  n.Prestador.IdentificacaoPrestador.CNPJCPF = "11222333000181";
  n.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "12345";
  TDadosServico& s = n.Servico;
  s.Valores.ValorServicos = 150;
  s.Valores.ValorPis = 1.5;
  s.Valores.ValorIss = 7.5;
  s.Valores.Aliquota = 5;
  s.ItemListaServico = "0107";
  s.CodigoCnae = "6201501";
  s.CodigoTributacaoMunicipio = "010701";
  // The mark is already in the text here, and the writer passes it on unchanged.
  s.Discriminacao = "Desenvolvimento;Suporte";
  s.CodigoMunicipio = "3550308";
  s.MunicipioIncidencia = 3550308;
  TDadosTomador& t = n.Tomador;
  t.IdentificacaoTomador.CNPJCPF = "12345678909";
  t.RazaoSocial = "Cliente de Teste";
  t.Endereco.Endereco = "Rua das Flores";
  t.Endereco.Numero = "100";
  t.Endereco.Bairro = "Centro";
  t.Endereco.CodigoMunicipio = "3550308";
  t.Endereco.UF = "SP";
  t.Endereco.CEP = "01001-000";
  t.Contato.Telefone = "1133334444";
  t.Contato.Email = "cliente@example.com";
}

// Copies of the XML and the alerts, which stay usable after the writer is gone. An empty Xml
// stands for a class name the factory does not know.
struct TResultado {
  std::string Xml;
  std::vector<std::string> Alertas;
};

// Makes a writer, gives it a filled and adjusted note, and returns what it wrote. Provider and
// note live only during the call, so nothing that points at them may be returned.
TResultado Gerar(std::string_view classe, TVersaoNFSe versao, void (*ajuste)(TNFSe&) = nullptr) {
  TProvedorABRASF provedor;
  TNFSe nota;
  Preencher(nota);
  if (ajuste) ajuste(nota);
  // The shared layout is created directly and the provider classes by name through the factory.
  std::unique_ptr<TNFSeW_ABRASFv2> w = classe == "TNFSeW_ABRASFv2" ? TNFSeWClass::Criar<TNFSeW_ABRASFv2>(provedor)
                                                                   : CriarEscritorABRASFv2(provedor, classe);
  if (!w) return {};
  // Note and version must be set before GerarXml, which works from both.
  w->NFSe = &nota;
  w->VersaoNFSe = versao;
  // EXPECT and not ASSERT, because the function returns a value and ASSERT would need a void one.
  EXPECT_TRUE(w->GerarXml());
  TResultado r{w->Document().SaveToXml(), {}};
  for (int i = 0; i < w->ListaDeAlertas().Count(); ++i) r.Alertas.push_back(w->ListaDeAlertas()[i]);
  return r;
}

// The RPS without its declaration, inside a batch of one.
std::string Lote(const std::string& rps, TVersaoNFSe versao) {
  std::string corpo = rps;
  // An XML declaration is allowed only at the very start of a document, so it has to go before the
  // RPS is placed inside the batch.
  if (corpo.rfind("<?xml", 0) == 0) corpo = corpo.substr(corpo.find("?>") + 2);
  const std::string prestador =
      "<CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj><InscricaoMunicipal>12345</InscricaoMunicipal>";
  // Versions other than 2.01 and 2.04 are all labelled 2.02, the same fallback Esquema uses to
  // pick the schema.
  const std::string v = versao == TVersaoNFSe::ve201 ? "2.01" : versao == TVersaoNFSe::ve204 ? "2.04" : "2.02";
  // The 2.04 schema declares no target namespace: its documents have none.
  const std::string ns = std::string(" xmlns=\"") + kNameSpace + "\"";
  if (versao == TVersaoNFSe::ve204) {
    const size_t p = corpo.find(ns);
    // Removes the first declaration found. One on a further element would stay and make the
    // document differ from the schema.
    if (p != std::string::npos) corpo.erase(p, ns.size());
  }
  // In 2.04 the provider's identification is wrapped in Prestador; in the other versions it stands
  // directly in LoteRps.
  return "<EnviarLoteRpsEnvio" + (versao == TVersaoNFSe::ve204 ? std::string() : ns) + "><LoteRps Id=\"L1\" versao=\"" +
         v + "\"><NumeroLote>1</NumeroLote>" +
         (versao == TVersaoNFSe::ve204 ? "<Prestador>" + prestador + "</Prestador>" : prestador) +
         "<QuantidadeRps>1</QuantidadeRps><ListaRps>" + corpo + "</ListaRps></LoteRps></EnviarLoteRpsEnvio>";
}

// Returns an empty string when the document is valid. Otherwise it gives the messages of xmllint
// followed by the XML, so a failed comparison prints both.
std::string Esquema(const std::string& xml, TVersaoNFSe versao) {
  const char* xsd = versao == TVersaoNFSe::ve201   ? "nfse_v2_01.xsd"
                    : versao == TVersaoNFSe::ve204 ? "nfse_v2_04.xsd"
                                                   : "nfse_v2_02.xsd";
  vero::testsupport::TToolSandbox dir("nfse-abrasf2");
  dir.Write("lote.xml", xml);
  // xmllint reports on the error stream, which is joined to the output here so that the messages
  // are captured.
  const auto r = dir.Run("xmllint --noout --schema '" + kEsquemas + xsd + "' lote.xml 2>&1");
  return r.exitCode == 0 ? std::string() : r.output + "\n" + xml;
}

struct TCasoEsquema {
  const char* classe;
  TVersaoNFSe versao;
  void (*ajuste)(TNFSe&);
};

// A taker outside Brazil: a NIF in place of the CPF, state EX, city 9999999 and a country code.
void TomadorEstrangeiro(TNFSe& n) {
  // The fill has already set a CPF; it is cleared so that the NIF is the only identification.
  n.Tomador.IdentificacaoTomador.CNPJCPF.clear();
  n.Tomador.IdentificacaoTomador.NIF = "X123";
  n.Tomador.Endereco.UF = "EX";
  n.Tomador.Endereco.CodigoMunicipio = "9999999";
  n.Tomador.Endereco.CodigoPais = 1600;
  n.Tomador.Endereco.Endereco = "Avenida Um 1, Lisboa";
}

// Fills the optional groups in one go: intermediary, building work and replaced RPS. The round
// trip test further down also uses it.
void ComIntermediario(TNFSe& n) {
  n.Intermediario.IdentificacaoIntermediario.CNPJCPF = "99888777000166";
  n.Intermediario.RazaoSocial = "Intermediario Ltda";
  n.Intermediario.CodigoMunicipio = "3550308";
  n.ConstrucaoCivil.Art = "ART1";
  n.RpsSubstituido.Numero = "16";
  n.RpsSubstituido.Serie = "A";
}

class ABRASFv2Esquema : public ::testing::TestWithParam<TCasoEsquema> {};

TEST_P(ABRASFv2Esquema, RpsNoLoteValido) {
  const TCasoEsquema& c = GetParam();
  const TResultado r = Gerar(c.classe, c.versao, c.ajuste);
  // Stops on an unknown class, whose empty XML would otherwise surface as a confusing schema
  // error.
  ASSERT_FALSE(r.Xml.empty()) << c.classe;
  EXPECT_EQ(Esquema(Lote(r.Xml, c.versao), c.versao), "") << c.classe;
}

// The version in a class name is not always the one tested: ISSVitoria200 is written and judged as
// 2.01, Fisco203 as 2.02. The version of the case decides both the writing and the schema.
INSTANTIATE_TEST_SUITE_P(Classes, ABRASFv2Esquema,
                         ::testing::Values(TCasoEsquema{"TNFSeW_ABRASFv2", TVersaoNFSe::ve202, nullptr},
                                           TCasoEsquema{"TNFSeW_ABRASFv2", TVersaoNFSe::ve202, &ComIntermediario},
                                           TCasoEsquema{"TNFSeW_ABRASFv2", TVersaoNFSe::ve201, nullptr},
                                           TCasoEsquema{"TNFSeW_GestaoISS202", TVersaoNFSe::ve202, &ComIntermediario},
                                           TCasoEsquema{"TNFSeW_ISSVitoria200", TVersaoNFSe::ve201, nullptr},
                                           TCasoEsquema{"TNFSeW_NEAInformatica200", TVersaoNFSe::ve201, nullptr},
                                           TCasoEsquema{"TNFSeW_Link3200", TVersaoNFSe::ve202, nullptr},
                                           TCasoEsquema{"TNFSeW_SH3200", TVersaoNFSe::ve202, nullptr},
                                           TCasoEsquema{"TNFSeW_Desenvolve203", TVersaoNFSe::ve202, nullptr},
                                           TCasoEsquema{"TNFSeW_eReceita202", TVersaoNFSe::ve202, nullptr},
                                           TCasoEsquema{"TNFSeW_SysISS202", TVersaoNFSe::ve202, nullptr},
                                           TCasoEsquema{"TNFSeW_ISSCamacari201", TVersaoNFSe::ve201, nullptr},
                                           TCasoEsquema{"TNFSeW_Fisco203", TVersaoNFSe::ve202, nullptr},
                                           TCasoEsquema{"TNFSeW_Saatri203", TVersaoNFSe::ve202, nullptr},
                                           TCasoEsquema{"TNFSeW_Libre204", TVersaoNFSe::ve204, &ComIntermediario},
                                           TCasoEsquema{"TNFSeW_Libre204", TVersaoNFSe::ve204, &TomadorEstrangeiro},
                                           TCasoEsquema{"TNFSeW_Tributus204", TVersaoNFSe::ve204, nullptr},
                                           TCasoEsquema{"TNFSeW_Sintese204", TVersaoNFSe::ve204, nullptr},
                                           TCasoEsquema{"TNFSeW_ISSJoinville204", TVersaoNFSe::ve204, nullptr},
                                           TCasoEsquema{"TNFSeW_PRODAUB204", TVersaoNFSe::ve204, nullptr}));

// Settings each class's row leaves after Configuracao, against the table of
// the provider writers' settings.
TEST(ABRASFv2Ajustes, ValoresDasClasses) {
  TProvedorABRASF provedor;
  struct TCaso {
    const char* classe;
    const char* parametros;
    bool (*confere)(const TNFSeW_ABRASFv2&);
  };
  using F = TFormatoCampo;
  // The checks are lambdas without captures, so they convert to the plain function pointer of
  // TCaso. Parameters are separated by "|", each one a name, a colon and an optional value.
  const TCaso casos[] = {
      {"TNFSeW_GestaoISS202", "",
       [](const TNFSeW_ABRASFv2& w) {
         // The description and the city have two possible places; the first is set to -1 and the
         // final one to 1, so the pair has to change together.
         return w.FormatoItemListaServico == TFormatoItemListaServico::filsSemFormatacao &&
                w.OcorrDiscriminacao == -1 && w.OcorrCodigoMunicipio == -1 && w.OcorrDiscriminacaoFinal == 1 &&
                w.OcorrCodigoMunicipioFinal == 1 && w.FormatoEmissao == F::fcData && w.TagTomador == "Tomador";
       }},
      {"TNFSeW_Actcon202", "",
       [](const TNFSeW_ABRASFv2& w) {
         // Without parameters the issue date carries a time and the rate is divided. The row after
         // this one turns both off through its two parameters.
         return w.FormatoEmissao == F::fcDataHora && w.DividirAliquota100 && w.TagTomador == "Tomador";
       }},
      {"TNFSeW_Actcon202", "DataEmissao:Date|NaoDividir100:",
       [](const TNFSeW_ABRASFv2& w) { return w.FormatoEmissao == F::fcData && !w.DividirAliquota100; }},
      {"TNFSeW_Actcon201", "", [](const TNFSeW_ABRASFv2& w) { return w.TagTomador == "TomadorServico"; }},
      {"TNFSeW_SystemPro201", "",
       [](const TNFSeW_ABRASFv2& w) {
         // This class leaves the Rps group out of the declaration; the next row shows
         // GerarGrupoRps bringing it back.
         return !w.GerarRpsNaDeclaracao && w.OcorrValorIss == 1 && w.OcorrAliquota == 1 && w.OcorrValorTTS == 0;
       }},
      {"TNFSeW_SystemPro201", "GerarGrupoRps:", [](const TNFSeW_ABRASFv2& w) { return w.GerarRpsNaDeclaracao; }},
      {"TNFSeW_Sigep200", "",
       [](const TNFSeW_ABRASFv2& w) {
         // The size of 2 for both limits is what makes the writer pad the value, 1 becoming 01, as
         // a test below checks in the XML.
         return w.TamMinExigibilidadeISS == 2 && w.TamMaxExigibilidadeISS == 2 && w.OcorrIssRetido == -1 &&
                w.OcorrSerieRps == -1 && w.OcorrDddTomador == 0 && w.FormatoCompetencia == F::fcDataHora;
       }},
      {"TNFSeW_VersaTecnologia204", "Dividir100:|Aliquota2Casas:",
       [](const TNFSeW_ABRASFv2& w) {
         // The two parameters are given and yet change nothing: the rate stays undivided and keeps
         // four decimals.
         return !w.DividirAliquota100 && w.FormatoAliquota == F::fcDecimal4 && w.OcorrValorPis == 1 &&
                w.TagTomador == "TomadorServico" && w.GerarEnderecoExteriorTomador;
       }},
      {"TNFSeW_RLZ203", "Aliquota4Casas:", [](const TNFSeW_ABRASFv2& w) { return w.FormatoAliquota == F::fcDecimal4; }},
      {"TNFSeW_RLZ203", "", [](const TNFSeW_ABRASFv2& w) { return w.FormatoAliquota == F::fcDecimal2; }},
      {"TNFSeW_Elotech203", "Aliquota2Casas:",
       [](const TNFSeW_ABRASFv2& w) {
         // Aliquota2Casas has no effect on this class either, in contrast to RLZ203, where
         // Aliquota4Casas does change the format.
         return w.FormatoAliquota == F::fcDecimal4 && w.OcorrenciasItemListaServico == -1 && !w.GerarReeRepRes &&
                w.TagIBSCBS == "InfIbsCbs" && w.TagCSTReg == "CstReg" && w.OcorrValorCpp == 0;
       }},
      {"TNFSeW_WebISS202", "FormatarItemServicoNaoSeAplica:",
       [](const TNFSeW_ABRASFv2& w) {
         return w.FormatoItemListaServico == TFormatoItemListaServico::filsNaoSeAplica &&
                w.OcorrenciascCredPres == -1 && !w.GerarDest && !w.GerarDif && w.GerarReeRepRes;
       }},
      {"TNFSeW_DSF200", "", [](const TNFSeW_ABRASFv2& w) { return !w.GerarNSRps; }},
      {"TNFSeW_Pronim202", "",
       [](const TNFSeW_ABRASFv2& w) { return const_cast<TNFSeW_ABRASFv2&>(w).Opcoes().SuprimirDecimais; }},
      {"TNFSeW_Pronim202", "NaoSuprimirDecimais:",
       [](const TNFSeW_ABRASFv2& w) { return !const_cast<TNFSeW_ABRASFv2&>(w).Opcoes().SuprimirDecimais; }},
  };
  for (const TCaso& c : casos) {
    // A provider per case, so that the parameters of one row do not carry over to the next.
    TProvedorABRASF p;
    // Must come before the factory call: the settings are checked right after creation, with
    // nothing written in between, so the parameters have to be there already.
    p.Geral.Params.SetParams(c.parametros);
    auto w = CriarEscritorABRASFv2(p, c.classe);
    ASSERT_NE(w, nullptr) << c.classe;
    // Many classes share one implementation, so the name asked for has to be kept by the object
    // made.
    EXPECT_EQ(w->ClassName(), c.classe);
    EXPECT_TRUE(c.confere(*w)) << c.classe << " [" << c.parametros << "]";
  }
  // The classes that keep their base's values have no row; Futurize, a
  // class of its own, is made as itself with those values. (GovDigital
  // 2.01 is a class of its own now, made by name all the same.)
  for (const char* semLinha : {"TNFSeW_Futurize202", "TNFSeW_GovDigital201", "TNFSeW_Sudoeste302"})
    EXPECT_EQ(LinhaDaClasse(TabelaAjustesABRASFv2(), semLinha), nullptr) << semLinha;
  auto futurize = CriarEscritorABRASFv2(provedor, "TNFSeW_Futurize202");
  ASSERT_NE(futurize, nullptr);
  EXPECT_EQ(futurize->ClassName(), "TNFSeW_Futurize202");
  // The writer is viewed as its settings type and compared with a default-constructed one.
  EXPECT_EQ(static_cast<const TAjustesABRASFv2&>(*futurize).TagTomador, TAjustesABRASFv2{}.TagTomador);
  EXPECT_EQ(futurize->OcorrIssRetido, TAjustesABRASFv2{}.OcorrIssRetido);
  // Sudoeste 3.02 is a class of its own that takes its 2.02 sibling's row.
  auto sudoeste = CriarEscritorABRASFv2(provedor, "TNFSeW_Sudoeste302");
  ASSERT_NE(sudoeste, nullptr);
  EXPECT_EQ(sudoeste->ClassName(), "TNFSeW_Sudoeste302");
  EXPECT_TRUE(sudoeste->GerarIdRps && sudoeste->OcorrCodigoNbs == -1 &&
              sudoeste->FormatoAliquota == TFormatoCampo::fcDecimal2);
  // Six classes have no operation of their own: made by name, with the
  // shared layout's values (those of a class whose row assigns nothing).
  auto base = CriarEscritorABRASFv2(provedor, "TNFSeW_ISSLegal203");
  ASSERT_NE(base, nullptr);
  for (const char* classe : {"TNFSeW_AEG202", "TNFSeW_Elmar202", "TNFSeW_Isaneto203", "TNFSeW_Mitra200",
                             "TNFSeW_Siam200", "TNFSeW_SiapNet200"}) {
    // A sample of the settings is compared with the baseline, not the whole set. A new setting is
    // covered here only if a line is added for it.
    auto w = CriarEscritorABRASFv2(provedor, classe);
    ASSERT_NE(w, nullptr) << classe;
    EXPECT_EQ(w->ClassName(), classe);
    EXPECT_EQ(w->FormatoEmissao, base->FormatoEmissao) << classe;
    EXPECT_EQ(w->FormatoAliquota, base->FormatoAliquota) << classe;
    EXPECT_EQ(w->DividirAliquota100, base->DividirAliquota100) << classe;
    EXPECT_EQ(w->OcorrDiscriminacao, base->OcorrDiscriminacao) << classe;
    EXPECT_EQ(w->OcorrValorPis, base->OcorrValorPis) << classe;
    EXPECT_EQ(w->TagTomador, base->TagTomador) << classe;
    EXPECT_EQ(w->GerarNSRps, base->GerarNSRps) << classe;
  }
}

// The declaration of each document, one element per line after xmllint
// --c14n (blank text dropped); the lines that differ: "-" the fixture, "+"
// ours.
std::vector<std::string> DiferencasDeclaracao(const std::string& original, const std::string& escrito) {
  vero::testsupport::TToolSandbox dir("nfse-abrasf2");
  dir.Write("a.xml", original);
  dir.Write("b.xml", escrito);
  // The element is found by local name, so prefixes do not matter. sed breaks the canonical text
  // between adjacent tags, which lets diff work by element, and grep drops the diff headers. The
  // final true is needed because grep fails when no line is left, which is the case of equal
  // documents; exit 9 marks a failed extraction.
  const auto r = dir.Run(
      "for f in a b; do xmllint --noblanks --xpath \"//*[local-name()='InfDeclaracaoPrestacaoServico']\" $f.xml"
      " > $f.dec || exit 9; xmllint --c14n $f.dec | sed 's/></>\\n</g' > $f.txt || exit 9; done; "
      "diff -U0 a.txt b.txt | grep -v '^\\(---\\|+++\\|@@\\)'; true");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  std::vector<std::string> linhas;
  size_t inicio = 0;
  // Collects the lines that end in a newline and skips empty ones, so equal documents give an
  // empty list.
  for (size_t p = r.output.find('\n'); p != std::string::npos; p = r.output.find('\n', inicio)) {
    if (p > inicio) linhas.push_back(r.output.substr(inicio, p - inicio));
    inicio = p + 1;
  }
  return linhas;
}

std::string Esquema(const std::string& xml, TVersaoNFSe versao);

// What sets one fixture apart from the others: its status, the number of the replacing note and
// whether a cancellation is read. The other values the test expects are the same for all three.
struct TCompNfse {
  const char* arquivo;
  TStatusNFSe situacao;
  const char* substituidora;
  bool cancelada;
};

class ABRASFv2CompNfse : public ::testing::TestWithParam<TCompNfse> {};

TEST_P(ABRASFv2CompNfse, LidaEscritaDeVoltaComparada) {
  const TCompNfse& c = GetParam();
  const std::string original =
      vero::testsupport::ReadWholeFile(std::string(VERO_TESTDATA_DIR) + "/nfse-abrasf2/" + c.arquivo);
  TProvedorABRASF provedor;
  TNFSe nota;
  // The note and the document text have to be given before LerXml, which fills the note through
  // the pointer.
  auto r = TNFSeRClass::Criar<TNFSeR_ABRASFv2>(provedor);
  r->NFSe = &nota;
  r->SetArquivo(original);
  ASSERT_TRUE(r->LerXml());
  // The reader finds out by itself what it was given; an NFSe here, while the round trip test
  // gives it an RPS.
  EXPECT_EQ(r->tpXML, TtpXML::txmlNFSe);
  EXPECT_EQ(nota.Numero, "345");
  EXPECT_EQ(nota.CodigoVerificacao, "AB12CD34");
  EXPECT_EQ(nota.DataEmissao, vero::rtl::EncodeDateTime(2024, 5, 6, 10, 20, 30, 0));
  EXPECT_EQ(nota.Competencia, vero::rtl::EncodeDate(2024, 5, 6));
  EXPECT_EQ(nota.IdentificacaoRps.Numero, "17");
  EXPECT_EQ(nota.Prestador.RazaoSocial, "Prestadora de Servicos Ltda");
  EXPECT_EQ(nota.Prestador.Endereco.CEP, "01310100");
  EXPECT_EQ(nota.OrgaoGerador.UF, "SP");
  EXPECT_DOUBLE_EQ(nota.ValoresNfse.ValorLiquidoNfse, 148.5);
  EXPECT_EQ(nota.Servico.Discriminacao, "Desenvolvimento\r\nSuporte");
  EXPECT_EQ(nota.Servico.Valores.IssRetido, TnfseIssRetido::stNormal);
  EXPECT_DOUBLE_EQ(nota.Servico.Valores.Aliquota, 5);
  EXPECT_EQ(nota.Tomador.Endereco.Complemento, "Sala 2");
  EXPECT_EQ(nota.Intermediario.IdentificacaoIntermediario.CNPJCPF, "99888777000166");
  EXPECT_EQ(nota.SituacaoNfse, c.situacao);
  EXPECT_EQ(nota.NfseSubstituidora, c.substituidora);
  // A replaced note is not a cancelled one: it has the number of its successor, 346, but no
  // successful cancellation.
  EXPECT_EQ(nota.NfseCancelamento.Sucesso, c.cancelada);
  if (c.cancelada) {
    EXPECT_EQ(nota.NfseCancelamento.DataHora, vero::rtl::EncodeDateTime(2024, 5, 7, 9, 0, 0, 0));
    EXPECT_EQ(nota.NfseCancelamento.Pedido.IdentificacaoNfse.NumeroNFSe, "345");
    EXPECT_EQ(nota.NfseCancelamento.Pedido.CodCancel, "1");
  }

  // Written back as the RPS it was issued from.
  auto w = TNFSeWClass::Criar<TNFSeW_ABRASFv2>(provedor);
  w->NFSe = &nota;
  w->VersaoNFSe = TVersaoNFSe::ve202;
  // Accents are kept, because their removal would appear as differences from the fixture.
  w->Opcoes().RetirarAcentos = false;
  ASSERT_TRUE(w->GerarXml());
  const std::string escrito = w->Document().SaveToXml();
  // Checked besides the comparison below, which looks at the declaration alone and would not
  // notice a fault in the Rps around it.
  EXPECT_EQ(Esquema(Lote(escrito, TVersaoNFSe::ve202), TVersaoNFSe::ve202), "");
  const std::vector<std::string> d = DiferencasDeclaracao(original, escrito);
  std::string lista;
  for (const std::string& l : d) lista += l + "\n";
  // The withholding party is always filled in the model (the taker by
  // default), so the writer gives it where the fixture has none.
  EXPECT_EQ(lista, "+<ResponsavelRetencao>1</ResponsavelRetencao>\n") << c.arquivo;
}

INSTANTIATE_TEST_SUITE_P(Notas, ABRASFv2CompNfse,
                         ::testing::Values(TCompNfse{"CompNfse-normal.xml", TStatusNFSe::snNormal, "", false},
                                           TCompNfse{"CompNfse-cancelada.xml", TStatusNFSe::snCancelado, "", true},
                                           TCompNfse{"CompNfse-substituida.xml", TStatusNFSe::snSubstituido, "346",
                                                     false}));

// The layout's own INI sections, written from a note and read into another
// through the text alone.
TEST(ABRASFv2Ini, SecoesEscritasELidas) {
  TProvedorABRASF provedor;
  TNFSe nota;
  Preencher(nota);
  // A line break cannot stand inside an INI entry, so it must be written as the provider's ";" and
  // restored on reading.
  nota.Servico.Discriminacao = "Linha um\r\nLinha dois";
  nota.Servico.Valores.IssRetido = TnfseIssRetido::stRetencao;
  // The 150 of the service less 1.5 of PIS and 7.5 of ISS gives 141. It is set by hand, as the
  // test is about carrying the value and not computing it.
  nota.Servico.Valores.ValorLiquidoNfse = 141;
  nota.Servico.CodigoNBS = "123456789";
  nota.ConstrucaoCivil.CodigoObra = "OB1";
  nota.ConstrucaoCivil.Art = "ART1";
  // The item belongs to the collection; the reference only serves to fill it. Its total agrees
  // with 2 times 75.
  TItemServicoCollectionItem& item = *nota.Servico.ItemServico.New();
  item.Descricao = "Hora técnica";
  item.Quantidade = 2;
  item.ValorUnitario = 75;
  item.ValorTotal = 150;
  auto w = TNFSeWClass::Criar<TNFSeW_ABRASFv2>(provedor);
  w->NFSe = &nota;
  vero::rtl::TMemIniFile ini;
  // The four methods add their sections to the same INI and need no GerarXml before them, only the
  // note.
  w->GerarINIDadosServico(ini);
  w->GerarINIValores(ini);
  w->GerarINIConstrucaoCivil(ini);
  w->GerarINIItens(ini);
  const std::string texto = ini.GetText();
  EXPECT_NE(texto.find("Discriminacao=Linha um;Linha dois"), std::string::npos) << texto;
  // Item sections are numbered from 001 with three digits, and a single item must not leave a
  // second section behind.
  EXPECT_NE(texto.find("[Itens001]"), std::string::npos) << texto;
  EXPECT_EQ(texto.find("[Itens002]"), std::string::npos) << texto;

  vero::rtl::TMemIniFile lido;
  // Only the text passes to the reading side, so a value that survives must really have been
  // written. Writer and reader share just the provider, whose line break mark both need.
  lido.LoadFromText(texto);
  TNFSe volta;
  auto r = TNFSeRClass::Criar<TNFSeR_ABRASFv2>(provedor);
  r->NFSe = &volta;
  r->LerINIDadosServico(lido);
  r->LerINIValores(lido);
  r->LerINIConstrucaoCivil(lido);
  r->LerINIItens(lido);
  // Compared with the original text, which holds CRLF, and so checks that ";" was turned back.
  EXPECT_EQ(volta.Servico.Discriminacao, nota.Servico.Discriminacao);
  EXPECT_EQ(volta.Servico.CodigoNBS, "123456789");
  EXPECT_EQ(volta.Servico.MunicipioIncidencia, 3550308);
  EXPECT_EQ(volta.Servico.Valores.IssRetido, TnfseIssRetido::stRetencao);
  EXPECT_DOUBLE_EQ(volta.Servico.Valores.ValorServicos, 150);
  EXPECT_DOUBLE_EQ(volta.Servico.Valores.ValorLiquidoNfse, 141);
  EXPECT_DOUBLE_EQ(volta.Servico.Valores.Aliquota, 5);
  EXPECT_EQ(volta.ConstrucaoCivil.Art, "ART1");
  ASSERT_EQ(volta.Servico.ItemServico.Count(), 1);
  EXPECT_EQ(volta.Servico.ItemServico.Items(0)->Descricao, "Hora técnica");
  EXPECT_DOUBLE_EQ(volta.Servico.ItemServico.Items(0)->ValorTotal, 150);
  // No building work: no section.
  TNFSe sem;
  Preencher(sem);
  // The writer is used again with another note; the section must follow the new note and not keep
  // ART1 of the first.
  w->NFSe = &sem;
  vero::rtl::TMemIniFile vazio;
  w->GerarINIConstrucaoCivil(vazio);
  EXPECT_FALSE(vazio.SectionExists("ConstrucaoCivil"));
}

// An RPS read back writes the same RPS again, for the shared layout and for
// classes that move or add elements.
TEST(ABRASFv2Leitor, RpsLidoEscritoIgual) {
  for (const char* classe :
       {"TNFSeW_ABRASFv2", "TNFSeW_Fisco203", "TNFSeW_Centi202", "TNFSeW_Elotech203", "TNFSeW_Libre204"}) {
    // The optional groups are included so that the round trip covers them as well.
    const std::string primeiro = Gerar(classe, TVersaoNFSe::ve204, &ComIntermediario).Xml;
    // Makes sure the intermediary is really in the first document; otherwise both could lack it
    // and still be equal.
    ASSERT_NE(primeiro.find("<Intermediario>"), std::string::npos) << primeiro;
    TProvedorABRASF provedor;
    TNFSe nota;
    // The shared reader is used for all five classes, so it has to find elements that a class has
    // moved or added.
    auto r = TNFSeRClass::Criar<TNFSeR_ABRASFv2>(provedor);
    r->NFSe = &nota;
    r->SetArquivo(primeiro);
    ASSERT_TRUE(r->LerXml()) << classe;
    EXPECT_EQ(r->tpXML, TtpXML::txmlRPS);
    std::unique_ptr<TNFSeW_ABRASFv2> w = std::string_view(classe) == "TNFSeW_ABRASFv2"
                                             ? TNFSeWClass::Criar<TNFSeW_ABRASFv2>(provedor)
                                             : CriarEscritorABRASFv2(provedor, classe);
    w->NFSe = &nota;
    w->VersaoNFSe = TVersaoNFSe::ve204;
    ASSERT_TRUE(w->GerarXml());
    // The whole document is compared as text, so a change in order, format or content fails the
    // test.
    EXPECT_EQ(w->Document().SaveToXml(), primeiro) << classe;
  }
  TProvedorABRASF provedor;
  TNFSe nota;
  auto r = TNFSeRClass::Criar<TNFSeR_ABRASFv2>(provedor);
  r->NFSe = &nota;
  // No document was given with SetArquivo, and reading then raises instead of returning false.
  EXPECT_ANY_THROW(r->LerXml());
}

// A declaration with a ListaServicos: one item per Servico, the service
// group itself read as before.
TEST(ABRASFv2Leitor, ListaDeServicos) {
  // The list holds two services, followed by a Servico of the declaration itself with the same
  // element names, so the reader must tell the two levels apart.
  const std::string xml =
      "<Rps xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><InfDeclaracaoPrestacaoServico>"
      "<ListaServicos>"
      "<Servico><Valores><ValorServicos>100.00</ValorServicos><Aliquota>2.0000</Aliquota></Valores>"
      "<ItemListaServico>01.07</ItemListaServico><Discriminacao>Primeiro;item</Discriminacao>"
      "<Quantidade>2.0000</Quantidade></Servico>"
      "<Servico><Valores><ValorServicos>50.00</ValorServicos></Valores>"
      "<Discriminacao>Segundo</Discriminacao></Servico>"
      "</ListaServicos>"
      "<Servico><Valores><ValorServicos>150.00</ValorServicos></Valores><Discriminacao>Geral</Discriminacao></Servico>"
      "</InfDeclaracaoPrestacaoServico></Rps>";
  TProvedorABRASF provedor;
  TNFSe nota;
  auto r = TNFSeRClass::Criar<TNFSeR_ABRASFv2>(provedor);
  r->NFSe = &nota;
  r->SetArquivo(xml);
  ASSERT_TRUE(r->LerXml());
  ASSERT_EQ(nota.Servico.ItemServico.Count(), 2);
  const TItemServicoCollectionItem& primeiro = *nota.Servico.ItemServico.Items(0);
  // In an item the Discriminacao becomes Descricao and ValorServicos becomes ValorTotal. The ";"
  // is read as CRLF.
  EXPECT_EQ(primeiro.Descricao, "Primeiro\r\nitem");
  EXPECT_DOUBLE_EQ(primeiro.ValorTotal, 100);
  EXPECT_DOUBLE_EQ(primeiro.Aliquota, 2);
  EXPECT_DOUBLE_EQ(primeiro.Quantidade, 2);
  EXPECT_DOUBLE_EQ(nota.Servico.ItemServico.Items(1)->ValorTotal, 50);
  // The service group keeps its own description and total, 100 plus 50, and is not overwritten by
  // the entries of the list.
  EXPECT_EQ(nota.Servico.Discriminacao, "Geral");
  EXPECT_DOUBLE_EQ(nota.Servico.Valores.ValorServicos, 150);
}

TEST(ABRASFv2Escritor, DescricaoNoSegundoLugarUmaVezSo) {
  const std::string base = Gerar("TNFSeW_ABRASFv2", TVersaoNFSe::ve202).Xml;
  // The NBS code is set so that the second place can be recognised: the description must follow it
  // directly.
  const std::string segundo =
      Gerar("TNFSeW_Fisco203", TVersaoNFSe::ve202, [](TNFSe& n) { n.Servico.CodigoNBS = "123456789"; }).Xml;
  for (const std::string* x : {&base, &segundo}) {
    const size_t p = x->find("<Discriminacao>");
    ASSERT_NE(p, std::string::npos) << *x;
    // The search goes on from just after the first match, so a description written in both places
    // is caught.
    EXPECT_EQ(x->find("<Discriminacao>", p + 1), std::string::npos) << *x;
  }
  EXPECT_NE(
      base.find("</CodigoTributacaoMunicipio><Discriminacao>Desenvolvimento;Suporte</Discriminacao><CodigoMunicipio>"),
      std::string::npos)
      << base;
  EXPECT_NE(segundo.find("<CodigoNbs>123456789</CodigoNbs><Discriminacao>"), std::string::npos) << segundo;
}

TEST(ABRASFv2Escritor, DataEHoraAcimaDoTamanhoDeclarado) {
  // The competence is a date alone and still goes out with a time, as midnight.
  const TResultado r = Gerar("TNFSeW_Digifred200", TVersaoNFSe::ve200);
  EXPECT_NE(r.Xml.find("<DataEmissao>2024-05-06T10:20:30</DataEmissao>"), std::string::npos) << r.Xml;
  EXPECT_NE(r.Xml.find("<Competencia>2024-05-06T00:00:00</Competencia>"), std::string::npos) << r.Xml;
  int maiores = 0;
  // Adds one for each alert about length. Two are expected, as many as the values written with a
  // time; both are written in full all the same.
  for (const std::string& a : r.Alertas) maiores += a.find("Tamanho maior que o máximo permitido") != std::string::npos;
  EXPECT_EQ(maiores, 2);
}

TEST(ABRASFv2Escritor, ExigibilidadeComDoisDigitosESemGrupoRps) {
  EXPECT_NE(Gerar("TNFSeW_Sigep200", TVersaoNFSe::ve200).Xml.find("<ExigibilidadeISS>01</ExigibilidadeISS>"),
            std::string::npos);
  const std::string sem = Gerar("TNFSeW_SystemPro201", TVersaoNFSe::ve201).Xml;
  EXPECT_EQ(sem.find("<Rps>"), std::string::npos) << sem;
  // The Id is made of the number 17 and the series A, and Competencia follows at once where the
  // Rps group would stand.
  EXPECT_NE(sem.find("<InfDeclaracaoPrestacaoServico Id=\"Dec_17A\"><Competencia>"), std::string::npos) << sem;
}

TEST(ABRASFv2Escritor, SemNameSpaceOuComPrefixo) {
  // The provider does have a namespace; the class setting GerarNSRps is what keeps it out.
  EXPECT_EQ(Gerar("TNFSeW_DSF200", TVersaoNFSe::ve200).Xml.find("xmlns"), std::string::npos);
  TProvedorABRASF provedor;
  // For the shared layout, which does write the namespace, an empty one raises instead of
  // producing a document without it.
  provedor.MsgDados.XmlRps.NameSpace.clear();
  TNFSe nota;
  Preencher(nota);
  auto w = TNFSeWClass::Criar<TNFSeW_ABRASFv2>(provedor);
  w->NFSe = &nota;
  EXPECT_ANY_THROW(w->GerarXml());
}

TEST(ABRASFv2Escritor, AliquotaComoFracaoEDecimaisSuprimidos) {
  // The note holds the rate as the percentage 5. This class divides it by 100 and writes two
  // decimals, giving 0.05.
  const std::string fracao = Gerar("TNFSeW_Sudoeste202", TVersaoNFSe::ve202).Xml;
  EXPECT_NE(fracao.find("<Aliquota>0.05</Aliquota>"), std::string::npos) << fracao;
  // Decimals are dropped only from whole amounts: 150 loses them, while 7.25 has to keep its
  // cents.
  const std::string pronim =
      Gerar("TNFSeW_Pronim202", TVersaoNFSe::ve202, [](TNFSe& n) { n.Servico.Valores.ValorIss = 7.25; }).Xml;
  EXPECT_NE(pronim.find("<ValorServicos>150</ValorServicos>"), std::string::npos) << pronim;
  EXPECT_NE(pronim.find("<ValorIss>7.25</ValorIss>"), std::string::npos) << pronim;
}

}  // namespace
}  // namespace vero::documents::nfse::testes
