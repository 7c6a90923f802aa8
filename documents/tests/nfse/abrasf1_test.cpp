// The ABRASF 1.00 layout: the provider writers' settings against their
// table of values, the RPS of many provider classes inside a batch judged
// by xmllint against the ABRASF schema, a schema-valid batch read and
// written back (compared after canonicalisation, the differences listed),
// an NFS-e read, and the groups the shared layout must leave out.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Ajustes.h"
#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Reader.h"
#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Writer.h"
#include "documents/tests/nfse/ProvedorABRASF.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

// Kept first because the two paths below are built from it while the file's globals are
// initialised; they run in order of declaration, so a path placed above it would read a string not
// yet constructed.
const std::string kDados = std::string(VERO_TESTDATA_DIR);
const std::string kXsdABRASF = kDados + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/ABRASF/nfse.xsd";
const std::string kLote = kDados + "/nfse-abrasf1/lote_rps_abrasf.xml";

// Sets only the fields listed, so a field filled earlier keeps its value; callers pass a new note.
// The amounts agree with each other: 1000 less 6.5, 30, 15 and 10 gives the net 938.5, and the ISS
// of 50 (5% of 1000) is not taken off because IssRetido says it is not withheld.
void PreencherNota(TNFSe& n) {
  n.IdentificacaoRps.Numero = "10";
  n.IdentificacaoRps.Serie = "A1";
  n.IdentificacaoRps.Tipo = TTipoRPS::trRPS;
  n.DataEmissao = vero::rtl::EncodeDate(2025, 3, 1) + vero::rtl::EncodeTime(10, 20, 30, 0);
  // A nature the ABRASF schema accepts. Tests that judge by a provider's own schema replace it
  // with no1 after calling this.
  n.NaturezaOperacao = TnfseNaturezaOperacao::no50;
  n.OptanteSimplesNacional = TnfseSimNao::snSim;
  n.IncentivadorCultural = TnfseSimNao::snNao;
  TDadosServico& s = n.Servico;
  s.ItemListaServico = "107";
  s.CodigoCnae = "6201501";
  s.CodigoTributacaoMunicipio = "0107";
  s.Discriminacao = "Suporte tecnico\r\nMarco de 2025";
  s.CodigoMunicipio = "3550308";
  s.Valores.ValorServicos = 1000;
  s.Valores.ValorPis = 6.5;
  s.Valores.ValorCofins = 30;
  s.Valores.ValorIr = 15;
  s.Valores.ValorCsll = 10;
  s.Valores.IssRetido = TnfseIssRetido::stNormal;
  s.Valores.ValorIss = 50;
  s.Valores.BaseCalculo = 1000;
  // Given as a fraction. Whether it comes out as 5.0000 or 0.0500 depends on the writer's
  // DividirAliquota100, so the rate tests overwrite this field with their own input.
  s.Valores.Aliquota = 0.05;
  s.Valores.ValorLiquidoNfse = 938.5;
  // Punctuated on purpose of input variety: the batch built by Lote spells the same number as bare
  // digits.
  n.Prestador.IdentificacaoPrestador.CNPJCPF = "11.222.333/0001-81";
  n.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "12345";
  TDadosTomador& t = n.Tomador;
  t.IdentificacaoTomador.CNPJCPF = "44555666000199";
  t.IdentificacaoTomador.InscricaoMunicipal = "998877";
  t.RazaoSocial = "Cliente Exemplo Ltda";
  t.Endereco.Endereco = "Rua das Flores";
  t.Endereco.Numero = "10";
  t.Endereco.Complemento = "Sala 2";
  t.Endereco.Bairro = "Centro";
  t.Endereco.CodigoMunicipio = "3550308";
  t.Endereco.UF = "SP";
  t.Endereco.CEP = "01001000";
  t.Contato.Telefone = "(11) 3333-4444";
  t.Contato.Email = "contato@cliente.com.br";
}

// Declared ahead of its definition because a settings test below already writes an RPS with it.
std::string EscreverRps(const std::unique_ptr<TNFSeW_ABRASFv1>& w, TNFSe& n);

// A switch of the city's parameter list ("Nome:").
std::string Parametros(const char* nome) { return *nome == 0 ? std::string() : std::string(nome) + ":"; }

// ---- settings table ----

struct CasoAjuste {
  const char* classe;
  const char* parametros;
  TFormatoItemListaServico item;
  // Expected DividirAliquota100: true makes a rate of 5% come out as 0.0500, false as 5.0000.
  bool fracao;
  // This and the next two are occurrence settings: 1 writes the element always, -1 leaves it out,
  // and 0 is what the base class has in these three.
  int16_t valorPis;
  int16_t aliquota;
  int16_t codigoPais;
  // Expected namespace prefix of the written tags, without the colon; "ns4" yields tags such as
  // <ns4:CodigoNbs>. Empty means unprefixed tags.
  const char* prefixo;
};

// Each row names a class and at most one city parameter, and lists the settings the made writer
// must end up with. Rows that share a class or a parameter show who wins: NaoDividir100 turns the
// fraction off for TNFSeW_BHISS but not for TNFSeW_ISSFortaleza, which keeps true.
TEST(ABRASFv1Ajustes, ClassesTakeTheirSettingsInOrderWithTheCitysParameters) {
  using I = TFormatoItemListaServico;
  const CasoAjuste casos[] = {
      {"TNFSeW_ABRASFv1", "", I::filsComFormatacao, false, 0, 0, 0, ""},
      {"TNFSeW_geNFe", "NaoFormatarItemServico", I::filsSemFormatacao, false, 0, 0, 0, ""},
      {"TNFSeW_BHISS", "", I::filsComFormatacaoSemZeroEsquerda, true, 0, 0, -1, ""},
      {"TNFSeW_BHISS", "NaoDividir100", I::filsComFormatacaoSemZeroEsquerda, false, 0, 0, -1, ""},
      {"TNFSeW_Ginfes", "", I::filsComFormatacao, true, 1, 0, 0, "ns4"},
      {"TNFSeW_ISSFortaleza", "NaoDividir100", I::filsComFormatacao, true, 1, 1, 0, "ns4"},
      {"TNFSeW_ISSIntel", "", I::filsComFormatacaoSemZeroEsquerda, true, 0, 0, 0, ""},
      {"TNFSeW_ISSIntel", "NaoFormatarItemServico", I::filsSemFormatacao, true, 0, 0, 0, ""},
      {"TNFSeW_ISSNet", "NaoFormatarItemServico", I::filsNaoSeAplica, true, 1, 1, 0, "tc"},
      // Set without a condition: the city's item-code parameter loses.
      {"TNFSeW_Lexsom", "FormatarItemServicoNaoSeAplica", I::filsComFormatacaoSemZeroEsquerda, false, 0, 0, 0, ""},
      {"TNFSeW_ISSSalvador", "", I::filsSemFormatacao, true, 1, 0, 0, ""},
      {"TNFSeW_Pronim", "Dividir100", I::filsComFormatacao, true, 1, 0, 0, ""},
  };
  for (const CasoAjuste& c : casos) {
    SCOPED_TRACE(std::string(c.classe) + " " + c.parametros);
    // A new provider for each row, so a parameter set for one row cannot reach the next.
    TProvedorABRASF p;
    // Set before the writer is made, so that the factory finds the city's parameters when it
    // applies the class's settings.
    p.Geral.Params.SetParams(Parametros(c.parametros));
    auto w = CriarEscritorABRASFv1(p, c.classe);
    // The lines below dereference the writer, so a null must end the test here; the remaining rows
    // are then not run.
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ClassName(), c.classe);
    EXPECT_EQ(w->FormatoItemListaServico, c.item);
    EXPECT_EQ(w->DividirAliquota100, c.fracao);
    EXPECT_EQ(w->OcorrValorPis, c.valorPis);
    EXPECT_EQ(w->OcorrAliquota, c.aliquota);
    EXPECT_EQ(w->OcorrCodigoPaisTomador, c.codigoPais);
    EXPECT_EQ(w->PrefixoTag, c.prefixo);
  }
}

TEST(ABRASFv1Ajustes, SettingsBeyondTheCommonOnes) {
  TProvedorABRASF p;
  auto nfe = CriarEscritorABRASFv1(p, "TNFSeW_NFEletronica");
  EXPECT_EQ(nfe->FormatoEmissao, TFormatoCampo::fcData);
  EXPECT_EQ(nfe->OcorrOutrasInformacoes, 1);
  EXPECT_EQ(nfe->OcorrInscEstadualTomador, 1);
  // The parameter stays on the shared provider for every writer made from here on; the one above
  // was made without it. TNFSeW_NFSeBrasil is still expected to have fcDecimal2.
  p.Geral.Params.SetParams("Aliquota4Casas:");
  auto brasil = CriarEscritorABRASFv1(p, "TNFSeW_NFSeBrasil");
  EXPECT_EQ(brasil->FormatoAliquota, TFormatoCampo::fcDecimal2);
  EXPECT_EQ(brasil->OcorrBaseCalculo, -1);
  EXPECT_EQ(brasil->OcorrOptanteSimplesNacional, -1);
  EXPECT_EQ(brasil->OcorrComplementoTomador, 1);
  auto recife = CriarEscritorABRASFv1(p, "TNFSeW_ISSRecife");
  EXPECT_EQ(recife->OcorrValorTotalRecebido, 1);
  auto fortaleza = CriarEscritorABRASFv1(p, "TNFSeW_ISSFortaleza");
  EXPECT_TRUE(fortaleza->GerarGrupoEventos);
  auto ginfes = CriarEscritorABRASFv1(p, "TNFSeW_Ginfes");
  EXPECT_TRUE(ginfes->GerarTomadorVazio);
  // An unknown writer name gives null and not the base writer, so callers have to check the
  // result.
  EXPECT_EQ(CriarEscritorABRASFv1(p, "TNFSeW_Desconhecido"), nullptr);
}

TEST(ABRASFv1Ajustes, ClassesWithGroupsOfTheirOwnAreMadeAsThemselves) {
  TProvedorABRASF p;
  TNFSe n;
  PreencherNota(n);
  // PreencherNota leaves the NBS code empty, so it is given here for the service group to have a
  // value to write.
  n.Servico.CodigoNBS = "123456789";
  for (const char* classe : {"TNFSeW_Ginfes", "TNFSeW_ISSFortaleza"}) {
    SCOPED_TRACE(classe);
    const std::string xml = EscreverRps(CriarEscritorABRASFv1(p, classe), n);
    // Searching with the prefix checks two things at once: that the class's own service group ran,
    // and that its element took the ns4 prefix.
    EXPECT_NE(xml.find("<ns4:CodigoNbs>"), std::string::npos) << xml;
  }
  EXPECT_EQ(CriarLeitorABRASFv1(p, "TNFSeR_ISSFortaleza")->ClassName(), "TNFSeR_ISSFortaleza");
  EXPECT_EQ(CriarLeitorABRASFv1(p, "TNFSeR_Ginfes")->ClassName(), "TNFSeR_Ginfes");
  // Here the reader factory differs from the writer one: for this name it returns a reader that
  // reports the base class name.
  EXPECT_EQ(CriarLeitorABRASFv1(p, "TNFSeR_Kalana")->ClassName(), "TNFSeR_ABRASFv1");
}

// ---- writing ----

std::string Rps(TNFSeW_ABRASFv1& w) {
  // Drops the XML declaration, since the text goes inside the batch and a declaration is only
  // allowed at the start of a document. "<?xml version=\"1.0\"?><Rps>" becomes "<Rps>"; text
  // without "?>" is returned whole.
  const std::string xml = w.Document().SaveToXml();
  const auto p = xml.find("?>");
  return p == std::string::npos ? xml : xml.substr(p + 2);
}

// The writer stays with the caller (its alerts are read afterwards).
std::string EscreverRps(const std::unique_ptr<TNFSeW_ABRASFv1>& w, TNFSe& n) {
  // The writer keeps a plain pointer to the caller's note, so the note must outlive any later use
  // of the writer.
  w->NFSe = &n;
  // An ASSERT cannot be used in a function that returns a value, so a failed generation is
  // recorded and the text is still returned for the caller's checks.
  EXPECT_TRUE(w->GerarXml());
  return Rps(*w);
}

std::string Lote(const std::string& rps) {
  // The default namespace on the root also covers the unprefixed RPS placed inside. The header is
  // fixed: QuantidadeRps says 1, so pass a single RPS, and other tests search for the literal
  // id="Lote_7" or compare the header with a stored batch.
  return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + "<EnviarLoteRpsEnvio xmlns=\"" + kNameSpaceABRASF +
         "\"><LoteRps id=\"Lote_7\"><NumeroLote>7</NumeroLote><Cnpj>11222333000181</Cnpj>"
         "<InscricaoMunicipal>12345</InscricaoMunicipal><QuantidadeRps>1</QuantidadeRps><ListaRps>" +
         rps + "</ListaRps></LoteRps></EnviarLoteRpsEnvio>";
}

TEST(ABRASFv1Escritor, TheRpsOfManyProviderClassesPassTheSchema) {
  // Left out, as their settings make them leave the ABRASF schema:
  // ISSRecife (ValorTotalRecebido), NFEletronica (a date alone and an
  // always-written OutrasInformacoes), NFSeBrasil (no
  // OptanteSimplesNacional); and the classes with groups of their own,
  // judged in their own tests: Betha (CondicaoPagamento, against Betha's
  // batch schema), ISSNet (its provider and city elements), ISSNatal and
  // MetropolisWeb (elements their schemas lack).
  const char* classes[] = {"TNFSeW_ABRASFv1", "TNFSeW_Abaco",         "TNFSeW_BHISS",
                           "TNFSeW_CIGA",     "TNFSeW_DBSeller",      "TNFSeW_DSF",      "TNFSeW_FISSLex",
                           "TNFSeW_GovBr",    "TNFSeW_ISSCuritiba",
                           "TNFSeW_ISSRio",   "TNFSeW_ISSSalvador",   "TNFSeW_ISSSJP",   "TNFSeW_Kalana",
                           "TNFSeW_Lexsom",   "TNFSeW_Pronim",   "TNFSeW_Publica",
                           "TNFSeW_SimplISS", "TNFSeW_SpeedGov",      "TNFSeW_Thema",    "TNFSeW_Tinus",
                           "TNFSeW_Tiplan",   "TNFSeW_WebISS",        "TNFSeW_Horus",    "TNFSeW_SilTecnologia"};
  for (const char* classe : classes) {
    SCOPED_TRACE(classe);
    TProvedorABRASF p;
    TNFSe n;
    // Filled anew for each class, because the writer receives the note by non-const reference and
    // could change it.
    PreencherNota(n);
    auto w = CriarEscritorABRASFv1(p, classe);
    ASSERT_NE(w, nullptr);
    // Esquema gives back the validator's messages, and an empty string for a valid document;
    // comparing with "" prints the messages when a class fails.
    EXPECT_EQ(Esquema(Lote(EscreverRps(w, n)), kXsdABRASF), "");
  }
}

// The classes whose service group writes elements of their own always
// (ISSNatal the NBS code, MetropolisWeb the reform codes): against the
// ABRASF schema and their providers' own, that element is the one fault.
TEST(ABRASFv1Escritor, ServiceGroupsOfTheirOwnDifferOnlyInTheirElements) {
  struct Caso {
    const char* classe;
    const char* pasta;
    // Spelling of the id attribute the schema in pasta wants. XML names are case-sensitive, so
    // "id" and "Id" are different attributes.
    const char* atributoId;
    const char* elemento;
  };
  for (const Caso& c : {Caso{"TNFSeW_ISSNatal", "ABRASF", "id", "CodigoNbs"},
                        Caso{"TNFSeW_ISSNatal", "NATALENSE", "Id", "CodigoNbs"},
                        Caso{"TNFSeW_MetropolisWeb", "ABRASF", "id", "IndOp"},
                        Caso{"TNFSeW_MetropolisWeb", "METROPOLIS", "id", "IndOp"}}) {
    SCOPED_TRACE(std::string(c.classe) + " " + c.pasta);
    TProvedorABRASF p;
    // Governs only what the writer produces; the batch around it is a literal and is adjusted
    // separately below.
    p.Geral.NomeAtributoId = c.atributoId;
    TNFSe n;
    PreencherNota(n);
    // The providers' own schemas take the natures 1 to 6, ABRASF's 50 on.
    if (std::string(c.pasta) != "ABRASF") n.NaturezaOperacao = TnfseNaturezaOperacao::no1;
    std::string lote = Lote(EscreverRps(CriarEscritorABRASFv1(p, c.classe), n));
    // Lote always writes a lower-case id, so its two letters are swapped here. The search must
    // succeed: with the literal gone from Lote, replace would throw for a position out of range.
    if (std::string(c.atributoId) == "Id") lote.replace(lote.find("id=\"Lote_7\""), 2, "Id");
    const std::string erro =
        Esquema(lote, kDados + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/" + c.pasta + "/nfse.xsd");
    // Built to match the validator's wording, with the namespace in braces. It is searched for and
    // not compared whole, as the message carries more text around it.
    const std::string esperado = std::string("Schemas validity error : Element '{") + kNameSpaceABRASF + "}" +
                                 c.elemento + "': This element is not expected.";
    EXPECT_NE(erro.find(esperado), std::string::npos) << erro;
    // One fault only.
    EXPECT_EQ(erro.find("Schemas validity error"), erro.rfind("Schemas validity error")) << erro;
  }
}

struct CasoEsquemaProprio {
  const char* classe;
  const char* pasta;
  const char* atributoId;
};

TEST(ABRASFv1Escritor, ProviderClassesPassTheirProvidersSchemas) {
  // Their schemas take the ABRASF 1.00 natures of operation 1 to 6. The
  // Pronim settings put a withheld ISS after ValorLiquidoNfse, where the
  // Pronim schema has none: the note withholds nothing.
  const CasoEsquemaProprio casos[] = {
      {"TNFSeW_FISSLex", "FISSLEX", "id"},
      {"TNFSeW_Pronim", "PRONIN", "id"},
  };
  for (const CasoEsquemaProprio& c : casos) {
    SCOPED_TRACE(c.classe);
    TProvedorABRASF p;
    // The provider's setting and the schema of the same row have to agree on the attribute's
    // spelling.
    p.Geral.NomeAtributoId = c.atributoId;
    TNFSe n;
    PreencherNota(n);
    n.NaturezaOperacao = TnfseNaturezaOperacao::no1;
    std::string lote = Lote(EscreverRps(CriarEscritorABRASFv1(p, c.classe), n));
    if (std::string(c.atributoId) == "Id") lote.replace(lote.find("id=\"Lote_7\""), 2, "Id");
    EXPECT_EQ(Esquema(lote, kDados + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/" + c.pasta + "/nfse.xsd"), "");
  }
}

struct CasoAliquota {
  const char* classe;
  const char* parametros;
  // Rate put into the note, as a fraction or as a percentage: with the division off, both 0.05 and
  // 5 are expected as 5.0000.
  double aliquota;
  // The whole element, so that the number of decimals is checked along with the value.
  const char* esperado;
};

TEST(ABRASFv1Escritor, RateAndItemCodeAsTheSettingsSay) {
  // The 0.05 of the base class becomes 5.0000, or 5.00 with Aliquota2Casas; TNFSeW_BHISS writes
  // the same input as 0.0500. The last row shows that TNFSeW_DSF writes a zero rate instead of
  // leaving the element out.
  const CasoAliquota casos[] = {
      {"TNFSeW_ABRASFv1", "", 0.05, "<Aliquota>5.0000</Aliquota>"},
      {"TNFSeW_ABRASFv1", "Aliquota2Casas", 0.05, "<Aliquota>5.00</Aliquota>"},
      {"TNFSeW_BHISS", "", 0.05, "<Aliquota>0.0500</Aliquota>"},
      {"TNFSeW_BHISS", "NaoDividir100", 5, "<Aliquota>5.0000</Aliquota>"},
      {"TNFSeW_DSF", "", 0, "<Aliquota>0.0000</Aliquota>"},
  };
  for (const CasoAliquota& c : casos) {
    SCOPED_TRACE(std::string(c.classe) + " " + c.parametros);
    TProvedorABRASF p;
    p.Geral.Params.SetParams(Parametros(c.parametros));
    TNFSe n;
    PreencherNota(n);
    n.Servico.Valores.Aliquota = c.aliquota;
    const std::string xml = EscreverRps(CriarEscritorABRASFv1(p, c.classe), n);
    EXPECT_NE(xml.find(c.esperado), std::string::npos) << xml;
  }
  // Retentions always: zero values written as zero.
  TProvedorABRASF p;
  TNFSe n;
  PreencherNota(n);
  // Only PIS needs to be zeroed; PreencherNota never sets ValorInss, which therefore serves as the
  // second zero value.
  n.Servico.Valores.ValorPis = 0;
  const std::string dsf = EscreverRps(CriarEscritorABRASFv1(p, "TNFSeW_DSF"), n);
  EXPECT_NE(dsf.find("<ValorPis>0.00</ValorPis><ValorCofins>"), std::string::npos) << dsf;
  EXPECT_NE(dsf.find("<ValorInss>0.00</ValorInss>"), std::string::npos) << dsf;
  // Item code as it stands, and empty: an empty element and its alert.
  n.Servico.ItemListaServico.clear();
  auto speed = CriarEscritorABRASFv1(p, "TNFSeW_SpeedGov");
  auto* s = speed.get();
  const std::string vazio = EscreverRps(speed, n);
  EXPECT_NE(vazio.find("<ItemListaServico></ItemListaServico>"), std::string::npos) << vazio;
  // The alerts belong to the writer and are there only after the RPS has been generated, so this
  // has to follow EscreverRps.
  EXPECT_NE(Alertas(*s).find("ItemListaServico"), std::string::npos);
  // The same note with its empty item code, now through a writer that formats the code: the result
  // is 00.00 and not an empty element.
  const std::string base = EscreverRps(TNFSeWClass::Criar<TNFSeW_ABRASFv1>(p), n);
  EXPECT_NE(base.find("<ItemListaServico>00.00</ItemListaServico>"), std::string::npos) << base;
}

TEST(ABRASFv1Escritor, GroupsWrittenOnlyWhenTheyHoldData) {
  TProvedorABRASF p;
  TNFSe n;
  PreencherNota(n);
  // An intermediary with only a registration is no intermediary.
  n.Intermediario.IdentificacaoIntermediario.InscricaoMunicipal = "5544";
  const std::string sem = EscreverRps(TNFSeWClass::Criar<TNFSeW_ABRASFv1>(p), n);
  // These searches use the bare name, without brackets, so an opening, closing or prefixed tag
  // would each be found.
  EXPECT_EQ(sem.find("IntermediarioServico"), std::string::npos) << sem;
  EXPECT_EQ(sem.find("ConstrucaoCivil"), std::string::npos) << sem;
  EXPECT_EQ(sem.find("RpsSubstituido"), std::string::npos) << sem;
  n.Intermediario.RazaoSocial = "Agencia";
  // The registration set earlier is still in the note and now appears with the rest. Eleven digits
  // select the Cpf element inside CpfCnpj.
  n.Intermediario.IdentificacaoIntermediario.CNPJCPF = "12345678909";
  const std::string com = EscreverRps(TNFSeWClass::Criar<TNFSeW_ABRASFv1>(p), n);
  EXPECT_NE(com.find("<IntermediarioServico><RazaoSocial>Agencia</RazaoSocial><CpfCnpj><Cpf>12345678909</Cpf>"
                     "</CpfCnpj><InscricaoMunicipal>5544</InscricaoMunicipal></IntermediarioServico>"),
            std::string::npos)
      << com;
  // A taker without data: no Tomador, unless the layout always writes one.
  TNFSe vazia;
  PreencherNota(vazia);
  // Puts the whole taker back to its defaults. The search that follows is for the bare word, so no
  // element name in the RPS may contain it.
  vazia.Tomador = TDadosTomador();
  EXPECT_EQ(EscreverRps(TNFSeWClass::Criar<TNFSeW_ABRASFv1>(p), vazia).find("Tomador"), std::string::npos);
  // CIGA never writes the taker's country, the base does for a taker abroad.
  TNFSe fora;
  PreencherNota(fora);
  // Both fields mark the taker as abroad: a municipality code of all nines and a country code. The
  // same note then goes to the base class and to TNFSeW_CIGA, so only the settings can explain the
  // difference.
  fora.Tomador.Endereco.CodigoMunicipio = "9999999";
  fora.Tomador.Endereco.CodigoPais = 1600;
  EXPECT_NE(EscreverRps(TNFSeWClass::Criar<TNFSeW_ABRASFv1>(p), fora).find("<CodigoPais>1600</CodigoPais>"),
            std::string::npos);
  EXPECT_EQ(EscreverRps(CriarEscritorABRASFv1(p, "TNFSeW_CIGA"), fora).find("CodigoPais"), std::string::npos);
  // GovBr writes the withheld ISS after the net value, only when not zero.
  fora.Servico.Valores.ValorIssRetido = 50;
  const std::string govbr = EscreverRps(CriarEscritorABRASFv1(p, "TNFSeW_GovBr"), fora);
  EXPECT_NE(govbr.find("</ValorLiquidoNfse><ValorIssRetido>50.00</ValorIssRetido>"), std::string::npos) << govbr;
  // The element must have moved, not been duplicated: a copy straight after ValorIss would satisfy
  // the check above but fail here.
  EXPECT_EQ(govbr.find("</ValorIss><ValorIssRetido>"), std::string::npos) << govbr;
}

TEST(ABRASFv1Escritor, DateAloneKeepsTheDeclaredLength) {
  TProvedorABRASF p;
  TNFSe n;
  PreencherNota(n);
  auto w = CriarEscritorABRASFv1(p, "TNFSeW_NFEletronica");
  auto* e = w.get();
  const std::string xml = EscreverRps(w, n);
  // The short date does not stop the writing: GerarXml still succeeds, the ten characters
  // 2025-03-01 are written, and the length shortfall is only reported as an alert.
  EXPECT_NE(xml.find("<DataEmissao>2025-03-01</DataEmissao>"), std::string::npos) << xml;
  EXPECT_NE(Alertas(*e).find("Tamanho menor que o mínimo permitido"), std::string::npos) << Alertas(*e);
}

// ---- reading ----

std::string LerArquivo(const std::string& caminho) {
  // Binary mode keeps the file's line ends as they are. A file that cannot be opened is not
  // reported here: the result is an empty string, and the caller's own checks fail.
  std::ifstream f(caminho, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

TEST(ABRASFv1Leitor, SchemaValidBatchReadAndWrittenBackTheSame) {
  const std::string original = LerArquivo(kLote);
  // The stored batch is judged first, so that a later difference points at the reader or the
  // writer and not at a bad sample.
  ASSERT_EQ(Esquema(original, kXsdABRASF), "");
  TProvedorABRASF p;
  TNFSe n;
  auto r = TNFSeRClass::Criar<TNFSeR_ABRASFv1>(p);
  // The reader fills the caller's note through this pointer, so it is set before LerXml.
  // SetArquivo receives the XML text itself, not a path.
  r->NFSe = &n;
  r->SetArquivo(original);
  ASSERT_TRUE(r->LerXml());
  // Nobody tells the reader what it is given; it recognises a batch of RPS here and an issued
  // NFS-e in the next test from the text.
  EXPECT_EQ(n.tpXML, TtpXML::txmlRPS);
  EXPECT_EQ(n.Servico.Discriminacao, "Suporte tecnico\r\nMarco de 2025");
  EXPECT_EQ(n.Prestador.IdentificacaoPrestador.CNPJCPF, "11222333000181");
  EXPECT_EQ(n.Intermediario.IdentificacaoIntermediario.CNPJCPF, "12345678909");
  EXPECT_EQ(n.ConstrucaoCivil.CodigoObra, "OB-77");
  EXPECT_EQ(n.Servico.Valores.IssRetido, TnfseIssRetido::stRetencao);
  EXPECT_DOUBLE_EQ(n.Servico.Valores.RetencoesFederais, 61.5);
  EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorTotalNotaFiscal, 1000);
  // "R" goes with the withheld ISS expected above.
  EXPECT_EQ(n.TipoRecolhimento, "R");

  // The stored batch's header has to agree with the literals in Lote, number 7 included, or the
  // header lines would show up among the differences.
  const std::string escrito = Lote(EscreverRps(TNFSeWClass::Criar<TNFSeW_ABRASFv1>(p), n));
  // The writer names the building-site group as its layout does.
  const std::vector<std::string> esperado = {"-<ContrucaoCivil>", "-</ContrucaoCivil>", "+<ConstrucaoCivil>",
                                             "+</ConstrucaoCivil>"};
  std::vector<std::string> dif = Diferencas(original, escrito);
  // Cuts each difference down to its sign and first tag: "-<Numero>10</Numero>" becomes
  // "-<Numero>". A line without '>' becomes empty, because npos + 1 wraps to 0, and still spoils
  // the comparison.
  for (std::string& l : dif) l = l.substr(0, l.find('>') + 1);
  // Both lists are sorted, so the order in which the differences are reported does not matter; a
  // missing, extra or repeated one still does.
  std::sort(dif.begin(), dif.end());
  std::vector<std::string> ordenado = esperado;
  std::sort(ordenado.begin(), ordenado.end());
  EXPECT_EQ(dif, ordenado) << escrito;
}

TEST(ABRASFv1Leitor, NFSeWithItsCancellationAndSubstitution) {
  TProvedorABRASF p;
  TNFSe n;
  auto r = TNFSeRClass::Criar<TNFSeR_ABRASFv1>(p);
  r->NFSe = &n;
  r->SetArquivo(LerArquivo(kDados + "/nfse-abrasf1/nfse_abrasf.xml"));
  ASSERT_TRUE(r->LerXml());
  EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
  EXPECT_EQ(n.Numero, "201");
  EXPECT_EQ(n.CodigoVerificacao, "AB12CD34");
  EXPECT_EQ(n.IdentificacaoRps.Numero, "10");
  // A bare ampersand is not allowed in XML text, so this also checks that the reader returns the
  // decoded character.
  EXPECT_EQ(n.Prestador.RazaoSocial, "Prestadora & Filhos");
  EXPECT_EQ(n.Prestador.Endereco.CEP, "01001000");
  EXPECT_EQ(n.Tomador.IdentificacaoTomador.CNPJCPF, "12345678909");
  EXPECT_EQ(n.OrgaoGerador.CodigoMunicipio, "3550308");
  EXPECT_EQ(n.NfseCancelamento.Pedido.CodCancel, "1");
  EXPECT_TRUE(n.NfseCancelamento.Sucesso);
  // The note's status has to follow from the cancellation group, beside the request code and the
  // success flag checked above.
  EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snCancelado);
  EXPECT_EQ(n.NfseSubstituidora, "202");
  EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorLiquidoNfse, 950);
  EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorTotalNotaFiscal, 950);
  EXPECT_EQ(n.TipoRecolhimento, "A");
}

TEST(ABRASFv1Leitor, EmptyTextsAreRefused) {
  TProvedorABRASF p;
  TNFSe n;
  auto r = TNFSeRClass::Criar<TNFSeR_ABRASFv1>(p);
  r->NFSe = &n;
  try {
    // SetArquivo is deliberately not called, so the reader has no text and must throw.
    r->LerXml();
    // Reached only when LerXml returns normally, whatever its result; returning false would not be
    // enough to pass.
    FAIL() << "sem erro";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Arquivo xml não carregado.");
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
