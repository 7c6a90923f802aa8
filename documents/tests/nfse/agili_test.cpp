// The Agili layout: the RPS of the INI fixture checked node by node
// (Python's parser) against the layout's table, its taker, regime, activity
// and item cases; the reader over the provider's NFS-e and over our own
// RPS, written, read and written again; the INI forms, as the npm parser
// reads them, read and read back after the common INI writer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/nfse/VozuNFSeXIniReader.h"
#include "documents/nfse/providers/Agili/AgiliCodigos.h"
#include "documents/tests/nfse/IniNFSeTeste.h"
#include "documents/tests/nfse/LeiauteProprioTeste.h"
#include "documents/tests/nfse/LeiautesPorNome.h"
#include "documents/tests/nfse/LeiautesV2Teste.h"
#include "documents/tests/nfse/ProvedorTabelas.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

using vero::rtl::EncodeDate;
using vero::rtl::EncodeDateTime;
using Fam = TFamiliaLeiaute;
using Linhas = std::vector<std::string>;

// Called with a file name, gives the text of that fixture; the tests hand that text straight to
// SetArquivo, LerIniNFSe or ConfereComNpm.
const TFixturasPasta Arquivo{"nfse-ipm-smarapd-agili"};
// Both the provider's default namespace and the value expected on the written root. It holds
// "nfse" in small letters, and our own RPS carrying it is still read as an RPS, so the reader's
// search for "Nfse" has to stay case-sensitive.
const std::string kNameSpaceAgili = "http://www.agili.com.br/nfse_v_1.00.xsd";
// Set on the writer by Escrever and expected unchanged in ChaveDigital; the mixed case means that
// a writer folding letters to one case would fail the table test.
const std::string kChave = "0123456789abcdef0123456789ABCDEF";

// Agili's tables; reading the exigibility knows only the first seven codes.
class TProvedorAgili : public TProvedorTabelas {
 public:
  // The namespace is a parameter so that a test can build a provider with an empty one, for which
  // GerarXml must raise; the other tests take the default.
  explicit TProvedorAgili(const std::string& ns = kNameSpaceAgili) : TProvedorTabelas(agili::kTabelas, ns) {}
  // Only the way from text to value is narrowed here. Writing still goes through agili::kTabelas,
  // which is why exiISSFixo goes out as "-8" in the incidence test. Ok is handed on to the lookup,
  // which searches the shorter pair of tables.
  TnfseExigibilidadeISS StrToExigibilidadeISS(bool& Ok, const std::string& s) override {
    return static_cast<TnfseExigibilidadeISS>(VozuNFSeXConversao::StrToEnumeradoNFSe(
        Ok, s, agili::kCodigosExigibilidadeLidos, agili::kValoresExigibilidadeLidos));
  }
};

// GoogleTest builds a new fixture object for each TEST_F, so the provider and the municipality
// table start fresh every time. Tests that need other parameters build a TProvedorAgili of their
// own and leave prov alone.
class Agili : public ::testing::Test {
 protected:
  // One section per IBGE municipality code, with the name and state under it. Leitor hands this
  // table to the reader as IniParams; 5103403 is the city the reader tests expect, 4205407 the
  // taker's city in the RPS fixture.
  Agili() { municipios.LoadFromText("[5103403]\nNome=Cuiaba\nUF=MT\n[4205407]\nNome=Florianopolis\nUF=SC\n"); }

  // Fills the note the writer tests start from. ASSERT_TRUE needs a function returning void, hence
  // the note comes back through the parameter; when it fails it leaves Nota only, and the calling
  // test goes on.
  void Nota(TNFSe& n) {
    ASSERT_TRUE(LerIniNFSe(Arquivo("rps.ini"), n, prov));
    // These rates drive the IBS and CBS amounts of the declaration. With the base of 145.50, 0.1%
    // gives 0.1455, written 0.15, and 0.9% gives 1.3095, written 1.31.
    n.Servico.ItemServico.Items(0)->AliqIBS = 0.1;
    n.Servico.ItemServico.Items(0)->AliqCBS = 0.9;
    // The fixture's "2" is no Agili yes/no code.
    n.OptanteSimplesNacional = TnfseSimNao::snNao;
    // Both flags change the expected output: with Simples Nacional the IBS/CBS base and amounts
    // become 0.00 and ValorISSQNRecolher goes away, with MEI the MunicipioIncidencia group goes
    // away. A test that wants either sets it after calling Nota.
    n.OptanteMEISimei = TnfseSimNao::snNao;
  }
  // Writes the note with the Agili writer and returns the XML. Without p the fixture's provider
  // serves; alertas, when given, receives the writer's alerts. The key is set on the writer itself
  // because it is no field of the note.
  std::string Escrever(TNFSe& n, TVersaoNFSe versao = TVersaoNFSe::ve100, std::string* alertas = nullptr,
                       TProvedorAgili* p = nullptr) {
    return EscreverPorNome(p != nullptr ? *p : prov, Fam::Proprio, "TNFSeW_Agili", n, alertas, versao,
                           [](TNFSeWClass& w) { w.WSChaveAcesso = kChave; });
  }
  // Builds a reader over the given text, which may be XML or INI: the caller chooses by calling
  // LerXml or LerIni. The reader holds the addresses of the note and of municipios, so both must
  // outlive it. EXPECT_NE stands here because the ASSERT macros cannot be used in a function that
  // returns a value.
  std::unique_ptr<TNFSeRClass> Leitor(TNFSe& n, const std::string& texto) {
    auto r = CriarLeitorProprio(prov, "TNFSeR_Agili");
    EXPECT_NE(r, nullptr);
    r->NFSe = &n;
    r->IniParams = &municipios;
    r->SetArquivo(texto);
    return r;
  }

  TProvedorAgili prov;
  vero::rtl::TMemIniFile municipios;
};

// Path of the declaration, with its closing slash. ContornoDe takes it as the prefix to cut off,
// so expected lists start below it; for Texto it is joined with a tag, and being a plain char
// pointer it must first become a std::string.
const char* const kDec = "Rps/InfDeclaracaoPrestacaoServico/";

// The whole declaration is compared as one vector of "path=value" lines in document order, so a
// missing, extra or moved node fails as surely as a wrong value.
TEST_F(Agili, IniFixtureWritesTheLayoutsTableNodeByNode) {
  TNFSe n;
  Nota(n);
  std::string alertas;
  const std::string xml = Escrever(n, TVersaoNFSe::ve100, &alertas);
  // A group and an empty element look alike here: both end in "=" with nothing after it. The
  // amounts follow from the items: 100.00 + 2 x 25.00 = 150.00 of services, 2% of that is 3.00 of
  // ISSQN, and 150.00 less the PIS of 1.50 leaves 148.50 net.
  const Linhas esperado = {
      "IdentificacaoPrestador=",
      "IdentificacaoPrestador/ChaveDigital=" + kChave,
      "IdentificacaoPrestador/CpfCnpj=",
      "IdentificacaoPrestador/CpfCnpj/Cnpj=11222333000181",
      "IdentificacaoPrestador/InscricaoMunicipal=12345",
      "Rps=",
      "Rps/IdentificacaoRps=",
      "Rps/IdentificacaoRps/Numero=17",
      "Rps/IdentificacaoRps/Serie=1",
      "Rps/IdentificacaoRps/Tipo=-2",
      "Rps/DataEmissao=2024-05-06",
      "DadosTomador=",
      "DadosTomador/IdentificacaoTomador=",
      "DadosTomador/IdentificacaoTomador/CpfCnpj=",
      "DadosTomador/IdentificacaoTomador/CpfCnpj/Cpf=12345678909",
      "DadosTomador/RazaoSocial=Cliente de Teste",
      "DadosTomador/LocalEndereco=1",
      "DadosTomador/Endereco=",
      "DadosTomador/Endereco/TipoLogradouro=",
      "DadosTomador/Endereco/Logradouro=Rua das Flores",
      "DadosTomador/Endereco/Numero=100",
      "DadosTomador/Endereco/Bairro=Centro",
      "DadosTomador/Endereco/Municipio=",
      "DadosTomador/Endereco/Municipio/CodigoMunicipioIBGE=4205407",
      "DadosTomador/Endereco/Municipio/Descricao=Florianopolis",
      "DadosTomador/Endereco/Municipio/Uf=SC",
      "DadosTomador/Endereco/Pais=",
      "DadosTomador/Endereco/Pais/CodigoPaisBacen=0000",
      "DadosTomador/Endereco/Cep=88010000",
      "DadosTomador/Contato=",
      "DadosTomador/Contato/Telefone=33334444",
      "DadosTomador/Contato/Email=cliente@example.com",
      "OptanteSimplesNacional=0",
      "OptanteMEISimei=0",
      "ISSQNRetido=0",
      "CodigoCnaeAtividadeEconomica=62.0.1-5.01",
      "ExigibilidadeISSQN=",
      "ExigibilidadeISSQN/Codigo=-1",
      "MunicipioIncidencia=",
      "MunicipioIncidencia/CodigoMunicipioIBGE=4205407",
      "ValorServicos=150.00",
      "ValorDescontos=0.00",
      "ValorPis=1.50",
      "ValorCofins=0.00",
      "ValorInss=0.00",
      "ValorIrrf=0.00",
      "ValorCsll=0.00",
      "ValorOutrasRetencoes=0.00",
      // B = 150 - 3 - 0 - 1.50 - 0.
      "ValorIBS=0.15",
      "AliquotaIBS=0.10",
      "ValorCBS=1.31",
      "AliquotaCBS=0.90",
      "ValorBaseIBSeCBS=145.50",
      "ValorBaseCalculoISSQN=150.00",
      "AliquotaISSQN=2.00",
      "ValorISSQNCalculado=3.00",
      "ValorISSQNRecolher=3.00",
      "ValorDeducaoConstCivil=0.00",
      "ValorLiquido=148.50",
      "Observacao=Pedido 88",
      "ListaServico=",
      "ListaServico/DadosServico=",
      "ListaServico/DadosServico/Discriminacao=Desenvolvimento",
      "ListaServico/DadosServico/CodigoCnae=62.0.1-5.01",
      "ListaServico/DadosServico/ItemLei116=1.07",
      "ListaServico/DadosServico/Quantidade=1.0000",
      "ListaServico/DadosServico/ValorServico=100.00",
      "ListaServico/DadosServico/ValorDesconto=0.00",
      "ListaServico/DadosServico=",
      "ListaServico/DadosServico/Discriminacao=Suporte",
      "ListaServico/DadosServico/CodigoCnae=62.0.1-5.01",
      "ListaServico/DadosServico/ItemLei116=1.07",
      "ListaServico/DadosServico/Quantidade=2.0000",
      "ListaServico/DadosServico/ValorServico=25.00",
      "ListaServico/DadosServico/ValorDesconto=0.00",
      "Versao=1.00",
  };
  const Linhas contorno = Contorno(xml);
  // Stops the test before contorno[0] is read from an empty outline.
  ASSERT_GE(contorno.size(), 2u);
  EXPECT_EQ(contorno[0], "Rps=");
  EXPECT_EQ(ContornoDe(contorno, kDec), esperado) << xml;
  EXPECT_EQ(XPath(xml, "namespace-uri(/*)"), kNameSpaceAgili);
  // The two-character codes and the masked CNAE against their declared
  // lengths.
  EXPECT_NE(alertas.find("/Tipo("), std::string::npos) << alertas;
  EXPECT_NE(alertas.find("/CodigoCnae("), std::string::npos) << alertas;
}

// For a taker abroad LocalEndereco turns from 1 to 2 and EnderecoExterior takes the place of
// Endereco, with the street as its Descricao and the country's code and name. The taker's
// identification, number, district, city and postal code are not written, while the contact stays.
TEST_F(Agili, TakerAbroadAndSimplesNacional) {
  TNFSe n;
  Nota(n);
  n.Tomador.Endereco.UF = "EX";
  n.Tomador.Endereco.CodigoPais = 1600;
  n.Tomador.Endereco.xPais = "China";
  n.OptanteSimplesNacional = TnfseSimNao::snSim;
  const std::string xml = Escrever(n);
  const Linhas tomador = ContornoDe(Contorno(xml), std::string(kDec) + "DadosTomador/");
  const Linhas esperado = {"RazaoSocial=Cliente de Teste", "LocalEndereco=2", "EnderecoExterior=",
                           "EnderecoExterior/Descricao=Rua das Flores", "EnderecoExterior/Pais=",
                           "EnderecoExterior/Pais/CodigoPaisBacen=1600", "EnderecoExterior/Pais/Descricao=China",
                           "Contato=", "Contato/Telefone=33334444", "Contato/Email=cliente@example.com"};
  EXPECT_EQ(tomador, esperado);
  // The item rates set by Nota are still 0.1 and 0.9; it is the Simples Nacional option that
  // brings the base and both amounts to zero. The elements are written all the same.
  for (const char* tag : {"ValorBaseIBSeCBS", "ValorIBS", "ValorCBS"})
    EXPECT_EQ(Texto(xml, std::string(kDec) + tag), "0.00") << tag;
  // Unlike the IBS and CBS amounts, this element is left out and not written as zero.
  EXPECT_EQ(Quantos(xml, "ValorISSQNRecolher"), 0);
  EXPECT_EQ(Texto(xml, std::string(kDec) + "OptanteSimplesNacional"), "1");
}

// Checks three choices of the writer: the withheld flag with its responsible party, the special
// regime, and the municipality of incidence. Each case starts from a new note, except the last
// two, which share one.
TEST_F(Agili, WithheldRegimeAndIncidence) {
  struct TCaso {
    TnfseIssRetido retido;
    const char* texto;
    bool responsavel;
  };
  // The flag and the group follow different rules: ISSQNRetido is "1" for stRetencao alone, but
  // ResponsavelISSQN is also written for stSubstituicao.
  for (const TCaso& c : {TCaso{TnfseIssRetido::stRetencao, "1", true}, TCaso{TnfseIssRetido::stNormal, "0", false},
                         TCaso{TnfseIssRetido::stSubstituicao, "0", true}}) {
    TNFSe n;
    Nota(n);
    n.Servico.Valores.IssRetido = c.retido;
    // Set in all three cases, so that a missing group under stNormal comes from the withholding
    // kind and not from an empty field.
    n.Servico.ResponsavelRetencao = TnfseResponsavelRetencao::rtIntermediario;
    const std::string xml = Escrever(n);
    EXPECT_EQ(Texto(xml, std::string(kDec) + "ISSQNRetido"), c.texto);
    EXPECT_EQ(Quantos(xml, "ResponsavelISSQN"), c.responsavel ? 1 : 0);
    if (c.responsavel) {
      EXPECT_EQ(Texto(xml, std::string(kDec) + "ResponsavelISSQN/Codigo"), "-2");
    }
  }
  using R = TnfseRegimeEspecialTributacao;
  struct TRegime {
    R regime;
    const char* codigo;  // "" no group
  };
  // retNenhum and retSimplesNacional have no code in this layout, and then the whole group must be
  // absent, not present with an empty Codigo.
  for (const TRegime& c : {TRegime{R::retEstimativa, "-2"}, TRegime{R::retCooperativa, "-4"},
                           TRegime{R::retMicroempresarioIndividual, "-5"}, TRegime{R::retMicroempresarioEmpresaPP, "-6"},
                           TRegime{R::retNenhum, ""}, TRegime{R::retSimplesNacional, ""}}) {
    TNFSe n;
    Nota(n);
    n.RegimeEspecialTributacao = c.regime;
    const std::string xml = Escrever(n);
    EXPECT_EQ(Quantos(xml, "RegimeEspecialTributacao"), *c.codigo ? 1 : 0) << c.codigo;
    if (*c.codigo) {
      EXPECT_EQ(Texto(xml, std::string(kDec) + "RegimeEspecialTributacao/Codigo"), c.codigo);
    }
  }
  // The municipality of incidence only outside MEI and exemption.
  TNFSe n;
  Nota(n);
  n.Servico.ExigibilidadeISS = TnfseExigibilidadeISS::exiIsencao;
  EXPECT_EQ(Quantos(Escrever(n), "MunicipioIncidencia"), 0);
  // The exemption has to be undone first; otherwise the group would be missing because of it, and
  // the next check would say nothing about MEI.
  n.Servico.ExigibilidadeISS = TnfseExigibilidadeISS::exiISSFixo;
  n.OptanteMEISimei = TnfseSimNao::snSim;
  const std::string xml = Escrever(n);
  EXPECT_EQ(Quantos(xml, "MunicipioIncidencia"), 0);
  EXPECT_EQ(Texto(xml, std::string(kDec) + "ExigibilidadeISSQN/Codigo"), "-8");
}

// At 1.00 the declaration holds one activity element, chosen by the NomeTagAtividadeEconomica
// parameter: none given means the masked CNAE, CodigoAtividadeEconomica means the municipal code,
// another name means the service-list item. At 1.01 the municipal code and the CNAE are both
// written whatever that default, and at 2.04 neither is.
TEST_F(Agili, ActivityElementsByVersionAndParameter) {
  struct TCaso {
    const char* parametro;
    TVersaoNFSe versao;
    Linhas atividades;
  };
  const TCaso casos[] = {
      {"", TVersaoNFSe::ve100, {"CodigoCnaeAtividadeEconomica=62.0.1-5.01"}},
      {"NomeTagAtividadeEconomica:CodigoAtividadeEconomica", TVersaoNFSe::ve100, {"CodigoAtividadeEconomica=010701"}},
      {"NomeTagAtividadeEconomica:Outra", TVersaoNFSe::ve100, {"ItemLei116AtividadeEconomica=01.07"}},
      {"", TVersaoNFSe::ve101, {"CodigoAtividadeEconomica=010701", "CodigoCnae=62.0.1-5.01"}},
      {"", TVersaoNFSe::ve204, {}},
  };
  const std::vector<std::string> nomes = {"CodigoCnaeAtividadeEconomica", "CodigoAtividadeEconomica",
                                          "ItemLei116AtividadeEconomica", "CodigoCnae"};
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.parametro);
    TProvedorAgili p;
    // The provider is new for each case, so a parameter set for one row cannot reach the next.
    if (*c.parametro) p.Geral.Params.SetParams(c.parametro);
    TNFSe n;
    Nota(n);
    Linhas achadas;
    // rfind at position 0 means "starts with". The "=" joined to the name keeps CodigoCnae from
    // matching CodigoCnaeAtividadeEconomica, and the items' own CodigoCnae is passed over because
    // its path starts with ListaServico. Matches are kept in document order, so the 1.01 row
    // checks order too.
    for (const std::string& l : ContornoDe(Contorno(Escrever(n, c.versao, nullptr, &p)), kDec))
      for (const std::string& nome : nomes)
        if (l.rfind(nome + "=", 0) == 0) achadas.push_back(l);
    EXPECT_EQ(achadas, c.atividades);
  }
  // 1.01 without the municipal code: an empty element and its alert.
  TNFSe n;
  Nota(n);
  n.Servico.CodigoTributacaoMunicipio.clear();
  std::string alertas;
  const std::string xml = Escrever(n, TVersaoNFSe::ve101, &alertas);
  EXPECT_EQ(Quantos(xml, "CodigoAtividadeEconomica"), 1);
  EXPECT_NE(alertas.find("CodigoAtividadeEconomica(") , std::string::npos);
  EXPECT_NE(alertas.find("Nenhum valor informado"), std::string::npos) << alertas;
}

TEST_F(Agili, ItemCodesParametersAndPartner) {
  struct TCaso {
    const char* codigo;
    const char* item;
  };
  // The last two digits of a longer code become the part after the point: "107" gives "1.07", and
  // "17.01" comes out as it went in. A single digit stays whole, and a code without digits, empty
  // or "x", gives "0" and not an empty element.
  for (const TCaso& c : {TCaso{"7", "7"}, TCaso{"17.01", "17.01"}, TCaso{"", "0"}, TCaso{"107", "1.07"},
                         TCaso{"x", "0"}}) {
    TNFSe n;
    Nota(n);
    n.Servico.ItemServico.Items(0)->CodServico = c.codigo;
    EXPECT_EQ(Texto(Escrever(n), std::string(kDec) + "ListaServico/DadosServico/ItemLei116"), c.item) << c.codigo;
  }
  TProvedorAgili p;
  // One NaoGerarTag entry takes several tags separated by commas; the count below must be zero
  // over both items.
  p.Geral.Params.SetParams("NaoGerarTag:CodigoCnae,ItemLei116");
  TNFSe n;
  Nota(n);
  // The partner is put on the second item only, so the outline holds a single group although its
  // path fits both items. The municipal registration is left unset and is still written, as an
  // empty element.
  TDadosProfissionalParceiro& pp = n.Servico.ItemServico.Items(1)->DadosProfissionalParceiro;
  pp.Identificacao.CNPJCPF = "44555666000199";
  pp.RazaoSocial = "Parceira";
  pp.PercentualProfissionalParceiro = 12.5;
  const std::string xml = Escrever(n, TVersaoNFSe::ve100, nullptr, &p);
  EXPECT_EQ(XPath(xml, "count(//*[local-name()='DadosServico']/*[local-name()='CodigoCnae' or "
                       "local-name()='ItemLei116'])"),
            "0");
  const Linhas parceiro = ContornoDe(Contorno(xml), std::string(kDec) + "ListaServico/DadosServico/DadosProfissionalParceiro/");
  const Linhas esperado = {"IdentificacaoProfissionalParceiro=", "IdentificacaoProfissionalParceiro/CpfCnpj=",
                           "IdentificacaoProfissionalParceiro/CpfCnpj/Cnpj=44555666000199",
                           "IdentificacaoProfissionalParceiro/InscricaoMunicipal=", "RazaoSocial=Parceira",
                           "PercentualProfissionalParceiro=12.50"};
  EXPECT_EQ(parceiro, esperado);
}

// The two ends of the item list behave differently: with no item GerarXml raises, with more than
// ten it writes them all and adds an alert.
TEST_F(Agili, NoteWithoutItemsIsRefusedAndElevenAreAlerted) {
  TNFSe n;
  Nota(n);
  n.Servico.ItemServico.Clear();
  // The writer is made here and not through Escrever because its document is looked at after the
  // exception.
  auto w = CriarEscritorProprio(prov, "TNFSeW_Agili");
  w->NFSe = &n;
  try {
    w->GerarXml();
    ADD_FAILURE() << "nada levantado";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "List index (0) out of bounds");
  }
  // A refused note leaves no half-built tree in the writer.
  EXPECT_EQ(w->Document().Root(), nullptr);
  // One above the limit of ten: the eleventh item is not cut off, and the excess shows in the
  // alerts alone.
  for (int i = 0; i < 11; ++i) n.Servico.ItemServico.New()->Descricao = "S";
  std::string alertas;
  const std::string xml = Escrever(n, TVersaoNFSe::ve100, &alertas);
  EXPECT_EQ(Quantos(xml, "DadosServico"), 11);
  EXPECT_NE(alertas.find("DadosServico"), std::string::npos) << alertas;
  EXPECT_NE(alertas.find("Máximo 10"), std::string::npos) << alertas;
  // Without the RPS namespace the root cannot be made.
  TProvedorAgili semNS("");
  auto v = CriarEscritorProprio(semNS, "TNFSeW_Agili");
  v->NFSe = &n;
  EXPECT_ANY_THROW(v->GerarXml());
}

// ======== reader ========

TEST_F(Agili, ProvidersNfseIsRead) {
  TNFSe n;
  ASSERT_TRUE(Leitor(n, Arquivo("agili-nfse.xml"))->LerXml());
  EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
  EXPECT_EQ(n.Numero, "2024000123");
  EXPECT_EQ(n.CodigoVerificacao, "AB12CD");
  EXPECT_EQ(n.DataEmissao, EncodeDateTime(2024, 5, 6, 10, 20, 30, 0));
  EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snCancelado);
  EXPECT_EQ(n.Situacao, -2);
  EXPECT_EQ(n.MotivoCancelamento, "Erro de digitação");
  EXPECT_EQ(n.OrgaoGerador.CodigoMunicipio, "5103403");
  EXPECT_EQ(n.Prestador.RazaoSocial, "Prestadora Agili");
  // A four-character code keeps its first two and pads the rest to five.
  EXPECT_EQ(n.Prestador.Endereco.CodigoMunicipio, "5100003");
  EXPECT_EQ(n.Prestador.Endereco.xPais, "Brasil");
  EXPECT_EQ(n.Prestador.IdentificacaoPrestador.CNPJCPF, "11222333000181");
  EXPECT_EQ(n.DataEmissaoRps, EncodeDate(2024, 5, 5));
  EXPECT_EQ(n.IdentificacaoRps.Tipo, TTipoRPS::trNFConjugada);
  EXPECT_EQ(n.InfID.ID, "88A");
  const TDadosTomador& t = n.Tomador;
  EXPECT_EQ(t.IdentificacaoTomador.CNPJCPF, "12345678909");
  EXPECT_EQ(t.Endereco.CodigoMunicipio, "5103403");
  EXPECT_EQ(t.Endereco.xMunicipio, "Cuiaba");
  EXPECT_EQ(t.Endereco.UF, "MT");
  EXPECT_EQ(t.Endereco.xPais, "");
  EXPECT_EQ(t.IdentificacaoTomador.InscricaoEstadual, "99887");
  // Absent yes/no elements read as yes; ISS withheld takes the ISS value.
  EXPECT_EQ(n.OptanteSimplesNacional, TnfseSimNao::snSim);
  EXPECT_EQ(n.OptanteMEISimei, TnfseSimNao::snSim);
  EXPECT_EQ(n.Servico.Valores.IssRetido, TnfseIssRetido::stRetencao);
  EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorIssRetido, 4.04);
  EXPECT_EQ(n.RegimeEspecialTributacao, TnfseRegimeEspecialTributacao::retNenhum);
  EXPECT_EQ(n.Servico.ResponsavelRetencao, TnfseResponsavelRetencao::rtIntermediario);
  EXPECT_EQ(n.Servico.ExigibilidadeISS, TnfseExigibilidadeISS::exiIsencao);
  EXPECT_EQ(n.Servico.CodigoTributacaoMunicipio, "62.0.1-5.01");
  EXPECT_DOUBLE_EQ(n.Servico.Valores.Aliquota, 2.125);
  EXPECT_DOUBLE_EQ(n.Servico.Valores.RetencoesFederais, 6);
  EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorTotalNotaFiscal, 190);
  EXPECT_EQ(n.OutrasInformacoes, "Primeira\r\nSegunda");
  EXPECT_EQ(n.Servico.CodigoMunicipio, "5103403");
  EXPECT_EQ(n.Servico.CodigoPais, 1058);
  // The same municipality is held as text in CodigoMunicipio and as a number here.
  EXPECT_EQ(n.Servico.MunicipioIncidencia, 5103403);
  // Two items; the service's codes from the second.
  ASSERT_EQ(n.Servico.ItemServico.Count(), 2);
  EXPECT_EQ(n.Servico.CodigoCnae, "6201501");
  EXPECT_EQ(n.Servico.ItemListaServico, "01.07");
  const TItemServicoCollectionItem& a = *n.Servico.ItemServico.Items(0);
  EXPECT_EQ(a.Descricao, "Consultoria\r\netapa 1");
  // The XML reader keeps the CNAE and the service-list code in the service, so the item's own
  // field stays empty; the round-trip test below shows what this costs when the note is written
  // again.
  EXPECT_EQ(a.CodigoCnae, "");
  EXPECT_DOUBLE_EQ(a.ValorTotal, 150);
  const TDadosProfissionalParceiro& pp = n.Servico.ItemServico.Items(1)->DadosProfissionalParceiro;
  EXPECT_EQ(pp.Identificacao.CNPJCPF, "01222333000181");
  EXPECT_EQ(pp.RazaoSocial, "Parceira");
  // Read from the service entry, not from inside the partner group.
  EXPECT_DOUBLE_EQ(pp.PercentualProfissionalParceiro, 0);
}

// Runs the reader over small hand-made documents without a namespace, to show which input changes
// a field and which leaves it as it was.
TEST_F(Agili, SituationCodesAndItemCodes) {
  struct TCaso {
    const char* codigo;
    TStatusNFSe antes;
    TStatusNFSe depois;
  };
  // The first two rows start from the opposite state, so the change is visible. Codes the reader
  // does not act on, here "-3" and "8" without its sign, keep the state the note already had.
  for (const TCaso& c : {TCaso{"-8", TStatusNFSe::snCancelado, TStatusNFSe::snNormal},
                         TCaso{"-2", TStatusNFSe::snNormal, TStatusNFSe::snCancelado},
                         TCaso{"-3", TStatusNFSe::snSubstituido, TStatusNFSe::snSubstituido},
                         TCaso{"8", TStatusNFSe::snCancelado, TStatusNFSe::snCancelado}}) {
    TNFSe n;
    n.SituacaoNfse = c.antes;
    ASSERT_TRUE(Leitor(n, std::string("<Nfse><SituacaoNfse><Codigo>") + c.codigo + "</Codigo></SituacaoNfse></Nfse>")
                    ->LerXml());
    EXPECT_EQ(n.SituacaoNfse, c.depois) << c.codigo;
  }
  struct TItem {
    const char* lido;
    const char* item;
  };
  // Reading brings the code to the form NN.NN: a code of one or two digits gets item 01, so "7"
  // becomes "07.01" and "14" becomes "14.01", while "1701" just gets its point. The writer leaves
  // "7" as "7", so such a code does not come back as it was.
  for (const TItem& c : {TItem{"7", "07.01"}, TItem{"1.07", "01.07"}, TItem{"14", "14.01"}, TItem{"1701", "17.01"}}) {
    TNFSe n;
    ASSERT_TRUE(Leitor(n, std::string("<Rps><InfDeclaracaoPrestacaoServico><ListaServico><DadosServico><ItemLei116>") +
                              c.lido + "</ItemLei116></DadosServico></ListaServico></InfDeclaracaoPrestacaoServico></Rps>")
                    ->LerXml());
    EXPECT_EQ(n.tpXML, TtpXML::txmlRPS);
    EXPECT_EQ(n.Servico.ItemListaServico, c.item) << c.lido;
  }
  // Absent groups leave their fields alone; absent elements of a present
  // group are read as empty.
  TNFSe n;
  n.IdentificacaoRps.Numero = "9";
  n.Prestador.IdentificacaoPrestador.CNPJCPF = "11222333000181";
  n.RegimeEspecialTributacao = TnfseRegimeEspecialTributacao::retCooperativa;
  n.Tomador.RazaoSocial = "Mantido";
  // Of the four fields set above, only the provider's CNPJ belongs to a group present in this
  // text, the empty IdentificacaoPrestador, and so it alone is cleared.
  ASSERT_TRUE(Leitor(n, "<Rps><InfDeclaracaoPrestacaoServico><IdentificacaoPrestador/><ValorServicos>5</ValorServicos>"
                        "</InfDeclaracaoPrestacaoServico></Rps>")
                  ->LerXml());
  EXPECT_EQ(n.IdentificacaoRps.Numero, "9");
  EXPECT_EQ(n.Prestador.IdentificacaoPrestador.CNPJCPF, "");
  EXPECT_EQ(n.RegimeEspecialTributacao, TnfseRegimeEspecialTributacao::retCooperativa);
  EXPECT_EQ(n.Tomador.RazaoSocial, "Mantido");
  EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorServicos, 5);
}

// Writes a note, reads it into an empty one and writes that again; the difference between the two
// texts is what the reader does not bring back to where the writer looks for it.
TEST_F(Agili, OwnRpsWrittenReadAndWrittenAgain) {
  TNFSe n;
  Nota(n);
  n.Servico.Valores.IssRetido = TnfseIssRetido::stRetencao;
  // With no CNAE on the first item, its element is empty in both texts and makes no difference;
  // that is why the list below has two lost ItemLei116 but one lost CodigoCnae.
  n.Servico.ItemServico.Items(0)->CodigoCnae.clear();
  const std::string primeiro = Escrever(n);
  TNFSe lido;
  ASSERT_TRUE(Leitor(lido, primeiro)->LerXml());
  EXPECT_EQ(lido.tpXML, TtpXML::txmlRPS);
  const std::string segundo = Escrever(lido);
  // The losses: the RPS date is read into the RPS's own date, not the
  // note's; the items' IBS/CBS rates are not read (so neither the amounts);
  // the service-list code and the CNAE go to the service, not the items.
  const Linhas perdas = {"-<DataEmissao>2024-05-06</DataEmissao>", "+<DataEmissao>", "+</DataEmissao>",
                         "-<ValorIBS>0.15</ValorIBS>", "-<AliquotaIBS>0.10</AliquotaIBS>",
                         "-<ValorCBS>1.31</ValorCBS>", "-<AliquotaCBS>0.90</AliquotaCBS>",
                         "+<ValorIBS>0.00</ValorIBS>", "+<AliquotaIBS>0.00</AliquotaIBS>",
                         "+<ValorCBS>0.00</ValorCBS>", "+<AliquotaCBS>0.00</AliquotaCBS>",
                         "-<ItemLei116>1.07</ItemLei116>", "+<ItemLei116>0</ItemLei116>",
                         "-<CodigoCnae>62.0.1-5.01</CodigoCnae>", "-<ItemLei116>1.07</ItemLei116>",
                         "+<CodigoCnae>", "+</CodigoCnae>", "+<ItemLei116>0</ItemLei116>"};
  // The list is compared whole, so a loss that disappears fails the test just as a new one does.
  // An empty element takes two lines, opening and closing tag, hence the pairs such as the one for
  // DataEmissao. An item read without its code is written with "0".
  EXPECT_EQ(Diferencas(primeiro, segundo), perdas) << segundo;
  EXPECT_EQ(lido.DataEmissaoRps, EncodeDate(2024, 5, 6));
  EXPECT_EQ(lido.Servico.ItemListaServico, "01.07");
  EXPECT_EQ(lido.Servico.CodigoCnae, "62.0.1-5.01");
}

TEST_F(Agili, RpsWithSubstitutedNoteReadsAsNfse) {
  // The kind test looks for "Nfse" anywhere in the text.
  TNFSe n;
  Nota(n);
  n.NfseSubstituida = "123";
  TNFSe lido;
  // The substituted note brings an element name with "Nfse" into the text. The RPS is then read
  // along the NFS-e path, and its number, 17 in the fixture, is not picked up.
  ASSERT_TRUE(Leitor(lido, Escrever(n))->LerXml());
  EXPECT_EQ(lido.tpXML, TtpXML::txmlNFSe);
  EXPECT_EQ(lido.IdentificacaoRps.Numero, "");
}

// ======== INI ========

TEST_F(Agili, IniFixturesAreIniAsTheNpmParserReadsThem) {
  for (const char* nome : {"agili-rps.ini", "agili-nfse.ini"}) {
    SCOPED_TRACE(nome);
    ConfereComNpm(Arquivo(nome));
  }
}

TEST_F(Agili, RpsIniForm) {
  TNFSe n;
  ASSERT_TRUE(Leitor(n, Arquivo("agili-rps.ini"))->LerIni());
  EXPECT_EQ(n.tpXML, TtpXML::txmlRPS);
  EXPECT_EQ(n.NfseSubstituida, "55");
  // No Regime, OptanteSN nor OptanteMEISimei: "0" is no regime code.
  EXPECT_EQ(n.RegimeEspecialTributacao, TnfseRegimeEspecialTributacao::retNenhum);
  // An absent yes/no key counts as yes, as an absent element does in the XML reader.
  EXPECT_EQ(n.OptanteSimplesNacional, TnfseSimNao::snSim);
  EXPECT_EQ(n.OptanteMEISimei, TnfseSimNao::snSim);
  EXPECT_EQ(n.Prestador.IdentificacaoPrestador.CNPJCPF, "11222333000181");
  EXPECT_EQ(n.IdentificacaoRps.Tipo, TTipoRPS::trNFConjugada);
  EXPECT_EQ(n.DataEmissao, EncodeDateTime(2024, 5, 6, 10, 20, 30, 0));
  EXPECT_EQ(n.OutrasInformacoes, "Linha um\r\nLinha dois");
  EXPECT_EQ(n.Tomador.Endereco.CodigoPais, 1058);
  EXPECT_EQ(n.Intermediario.RazaoSocial, "Intermediaria");
  EXPECT_EQ(n.ConstrucaoCivil.Art, "ART-9");
  EXPECT_EQ(n.Servico.ExigibilidadeISS, TnfseExigibilidadeISS::exiExportacao);
  EXPECT_EQ(n.Servico.ResponsavelRetencao, TnfseResponsavelRetencao::rtIntermediario);
  EXPECT_EQ(n.Servico.CodigoNBS, "101011000");
  EXPECT_EQ(n.Servico.Valores.IssRetido, TnfseIssRetido::stNormal);
  EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorIss, 3.8);
  // Itens002 has no Descricao: the list ends after the first.
  ASSERT_EQ(n.Servico.ItemServico.Count(), 1);
  const TItemServicoCollectionItem& it = *n.Servico.ItemServico.Items(0);
  // The INI form does read the items' IBS and CBS rates, which are lost when our own XML is read;
  // the partner's percentage, 0 in the provider's NFS-e, also arrives here.
  EXPECT_DOUBLE_EQ(it.AliqIBS, 0.1);
  EXPECT_DOUBLE_EQ(it.AliqCBS, 0.9);
  EXPECT_EQ(it.DadosProfissionalParceiro.Identificacao.CNPJCPF, "44555666000199");
  EXPECT_DOUBLE_EQ(it.DadosProfissionalParceiro.PercentualProfissionalParceiro, 12.5);
  // No derived values on the RPS path.
  EXPECT_DOUBLE_EQ(n.Servico.Valores.RetencoesFederais, 0);
}

TEST_F(Agili, NfseIniFormAndItsDerivedValues) {
  TNFSe n;
  ASSERT_TRUE(Leitor(n, Arquivo("agili-nfse.ini"))->LerIni());
  EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
  EXPECT_EQ(n.Numero, "2024000123");
  EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snCancelado);
  EXPECT_EQ(n.MotivoCancelamento, "Erro");
  EXPECT_EQ(n.OrgaoGerador.UF, "MT");
  EXPECT_EQ(n.Prestador.RazaoSocial, "Prestadora Agili");
  EXPECT_EQ(n.Prestador.Endereco.CodigoPais, 1058);
  EXPECT_EQ(n.RegimeEspecialTributacao, TnfseRegimeEspecialTributacao::retMicroempresarioEmpresaPP);
  EXPECT_EQ(n.OptanteSimplesNacional, TnfseSimNao::snNao);
  EXPECT_EQ(n.Servico.CodigoMunicipio, "5103403");
  EXPECT_EQ(n.Servico.CodigoPais, 1058);
  // "FIM" ends the items.
  ASSERT_EQ(n.Servico.ItemServico.Count(), 1);
  const TValores& v = n.Servico.Valores;
  EXPECT_EQ(v.IssRetido, TnfseIssRetido::stRetencao);
  EXPECT_DOUBLE_EQ(v.ValorIssRetido, 4);
  // The sum is 6.75. No two of the five amounts are equal, so leaving any one of them out gives a
  // total of its own.
  EXPECT_DOUBLE_EQ(v.RetencoesFederais, 1 + 2 + 0.5 + 3 + 0.25);
  EXPECT_DOUBLE_EQ(v.ValorTotalNotaFiscal, 190);
}

// The INI form read, written by the common INI writer and read again.
// Lost on the way: what the common writer keeps under other keys or
// sections than this form reads.
TEST_F(Agili, IniFormReadBackAfterTheCommonWriter) {
  TNFSe a;
  ASSERT_TRUE(Leitor(a, Arquivo("agili-rps.ini"))->LerIni());
  auto w = CriarEscritorProprio(prov, "TNFSeW_Agili");
  w->NFSe = &a;
  const std::string texto = w->GerarIni();
  ConfereComNpm(texto);
  TNFSe b;
  ASSERT_TRUE(Leitor(b, texto)->LerIni());
  // The second note is compared with the first and not with literals, and just in fields that the
  // common writer keeps where this form looks for them.
  EXPECT_EQ(b.tpXML, a.tpXML);
  EXPECT_EQ(b.IdentificacaoRps.Numero, a.IdentificacaoRps.Numero);
  EXPECT_EQ(b.IdentificacaoRps.Tipo, a.IdentificacaoRps.Tipo);
  EXPECT_EQ(b.Tomador.IdentificacaoTomador.CNPJCPF, a.Tomador.IdentificacaoTomador.CNPJCPF);
  EXPECT_EQ(b.Tomador.RazaoSocial, a.Tomador.RazaoSocial);
  EXPECT_EQ(b.Intermediario.RazaoSocial, a.Intermediario.RazaoSocial);
  EXPECT_EQ(b.ConstrucaoCivil.CodigoObra, a.ConstrucaoCivil.CodigoObra);
  // Fatal on purpose, since Items(0) is read from both notes right after it.
  ASSERT_EQ(b.Servico.ItemServico.Count(), a.Servico.ItemServico.Count());
  EXPECT_EQ(b.Servico.ItemServico.Items(0)->Descricao, a.Servico.ItemServico.Items(0)->Descricao);
}

TEST_F(Agili, BadInputRaisesTheFramesErrors) {
  struct TCaso {
    const char* texto;
    const char* mensagem;
  };
  // Two stages of failure with a message each: no text at all, and a text that holds the word of
  // the kind test but no XML element. EXPECT_STREQ compares bytes, so the accented message depends
  // on the encoding of this source.
  for (const TCaso& c : {TCaso{"", "Arquivo xml não carregado."}, TCaso{"Nfse", "Arquivo xml vazio."}}) {
    TNFSe n;
    try {
      Leitor(n, c.texto)->LerXml();
      ADD_FAILURE() << "nada levantado: " << c.texto;
    } catch (const std::exception& e) {
      EXPECT_STREQ(e.what(), c.mensagem);
    }
  }
  TNFSe n;
  // Malformed input must raise in both forms, an unclosed element in XML and an unclosed section
  // header in INI; neither the type nor the message of the exception is fixed here.
  EXPECT_ANY_THROW(Leitor(n, "<Nfse><Numero>")->LerXml());
  EXPECT_ANY_THROW(Leitor(n, "[sem fim")->LerIni());
}

}  // namespace
}  // namespace vero::documents::nfse::testes
