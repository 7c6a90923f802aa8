// The ABRASF 2.0x RPS of many provider classes, put inside the batch
// element and judged by xmllint against the ABRASF 2.01, 2.02 and 2.04
// schemas, and the settings the provider classes' rows leave.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Ajustes.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"
#include "documents/tests/nfse/ProvedorFalso.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

const std::string kEsquemas =
    std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/ABRASF/";
constexpr const char* kNameSpace = "http://www.abrasf.org.br/nfse.xsd";

class TProvedorABRASF : public TProvedorFalso {
 public:
  TProvedorABRASF() {
    MsgDados.XmlRps.NameSpace = kNameSpace;
    Geral.NomeAtributoId = "Id";
    Geral.QuebradeLinha = ";";
  }
};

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

struct TResultado {
  std::string Xml;
  std::vector<std::string> Alertas;
};

TResultado Gerar(std::string_view classe, TVersaoNFSe versao, void (*ajuste)(TNFSe&) = nullptr) {
  TProvedorABRASF provedor;
  TNFSe nota;
  Preencher(nota);
  if (ajuste) ajuste(nota);
  std::unique_ptr<TNFSeW_ABRASFv2> w = classe == "TNFSeW_ABRASFv2"
                                           ? TNFSeWClass::Criar<TNFSeW_ABRASFv2>(provedor)
                                           : CriarEscritorABRASFv2(provedor, classe);
  if (!w) return {};
  w->NFSe = &nota;
  w->VersaoNFSe = versao;
  EXPECT_TRUE(w->GerarXml());
  TResultado r{w->Document().SaveToXml(), {}};
  for (int i = 0; i < w->ListaDeAlertas().Count(); ++i) r.Alertas.push_back(w->ListaDeAlertas()[i]);
  return r;
}

// The RPS without its declaration, inside a batch of one.
std::string Lote(const std::string& rps, TVersaoNFSe versao) {
  std::string corpo = rps;
  if (corpo.rfind("<?xml", 0) == 0) corpo = corpo.substr(corpo.find("?>") + 2);
  const std::string prestador = "<CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj><InscricaoMunicipal>12345</InscricaoMunicipal>";
  const std::string v = versao == TVersaoNFSe::ve201 ? "2.01" : versao == TVersaoNFSe::ve204 ? "2.04" : "2.02";
  // The 2.04 schema declares no target namespace: its documents have none.
  const std::string ns = std::string(" xmlns=\"") + kNameSpace + "\"";
  if (versao == TVersaoNFSe::ve204) {
    const size_t p = corpo.find(ns);
    if (p != std::string::npos) corpo.erase(p, ns.size());
  }
  return "<EnviarLoteRpsEnvio" + (versao == TVersaoNFSe::ve204 ? std::string() : ns) + "><LoteRps Id=\"L1\" versao=\"" + v +
         "\"><NumeroLote>1</NumeroLote>" +
         (versao == TVersaoNFSe::ve204 ? "<Prestador>" + prestador + "</Prestador>" : prestador) +
         "<QuantidadeRps>1</QuantidadeRps><ListaRps>" + corpo + "</ListaRps></LoteRps></EnviarLoteRpsEnvio>";
}

std::string Esquema(const std::string& xml, TVersaoNFSe versao) {
  const char* xsd = versao == TVersaoNFSe::ve201 ? "nfse_v2_01.xsd" : versao == TVersaoNFSe::ve204 ? "nfse_v2_04.xsd"
                                                                                                : "nfse_v2_02.xsd";
  vero::testsupport::TToolSandbox dir("nfse-abrasf2");
  dir.Write("lote.xml", xml);
  const auto r = dir.Run("xmllint --noout --schema '" + kEsquemas + xsd + "' lote.xml 2>&1");
  return r.exitCode == 0 ? std::string() : r.output + "\n" + xml;
}

struct TCasoEsquema {
  const char* classe;
  TVersaoNFSe versao;
  void (*ajuste)(TNFSe&);
};

void TomadorEstrangeiro(TNFSe& n) {
  n.Tomador.IdentificacaoTomador.CNPJCPF.clear();
  n.Tomador.IdentificacaoTomador.NIF = "X123";
  n.Tomador.Endereco.UF = "EX";
  n.Tomador.Endereco.CodigoMunicipio = "9999999";
  n.Tomador.Endereco.CodigoPais = 1600;
  n.Tomador.Endereco.Endereco = "Avenida Um 1, Lisboa";
}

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
  ASSERT_FALSE(r.Xml.empty()) << c.classe;
  EXPECT_EQ(Esquema(Lote(r.Xml, c.versao), c.versao), "") << c.classe;
}

INSTANTIATE_TEST_SUITE_P(
    Classes, ABRASFv2Esquema,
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
  const TCaso casos[] = {
      {"TNFSeW_GestaoISS202", "",
       [](const TNFSeW_ABRASFv2& w) {
         return w.FormatoItemListaServico == TFormatoItemListaServico::filsSemFormatacao && w.OcorrDiscriminacao == -1 &&
                w.OcorrCodigoMunicipio == -1 && w.OcorrDiscriminacaoFinal == 1 && w.OcorrCodigoMunicipioFinal == 1 &&
                w.FormatoEmissao == F::fcData && w.TagTomador == "Tomador";
       }},
      {"TNFSeW_Actcon202", "",
       [](const TNFSeW_ABRASFv2& w) {
         return w.FormatoEmissao == F::fcDataHora && w.DividirAliquota100 && w.TagTomador == "Tomador";
       }},
      {"TNFSeW_Actcon202", "DataEmissao:Date|NaoDividir100:",
       [](const TNFSeW_ABRASFv2& w) { return w.FormatoEmissao == F::fcData && !w.DividirAliquota100; }},
      {"TNFSeW_Actcon201", "", [](const TNFSeW_ABRASFv2& w) { return w.TagTomador == "TomadorServico"; }},
      {"TNFSeW_SystemPro201", "",
       [](const TNFSeW_ABRASFv2& w) {
         return !w.GerarRpsNaDeclaracao && w.OcorrValorIss == 1 && w.OcorrAliquota == 1 && w.OcorrValorTTS == 0;
       }},
      {"TNFSeW_SystemPro201", "GerarGrupoRps:", [](const TNFSeW_ABRASFv2& w) { return w.GerarRpsNaDeclaracao; }},
      {"TNFSeW_Sigep200", "",
       [](const TNFSeW_ABRASFv2& w) {
         return w.TamMinExigibilidadeISS == 2 && w.TamMaxExigibilidadeISS == 2 && w.OcorrIssRetido == -1 &&
                w.OcorrSerieRps == -1 && w.OcorrDddTomador == 0 && w.FormatoCompetencia == F::fcDataHora;
       }},
      {"TNFSeW_VersaTecnologia204", "Dividir100:|Aliquota2Casas:",
       [](const TNFSeW_ABRASFv2& w) {
         return !w.DividirAliquota100 && w.FormatoAliquota == F::fcDecimal4 && w.OcorrValorPis == 1 &&
                w.TagTomador == "TomadorServico" && w.GerarEnderecoExteriorTomador;
       }},
      {"TNFSeW_RLZ203", "Aliquota4Casas:", [](const TNFSeW_ABRASFv2& w) { return w.FormatoAliquota == F::fcDecimal4; }},
      {"TNFSeW_RLZ203", "", [](const TNFSeW_ABRASFv2& w) { return w.FormatoAliquota == F::fcDecimal2; }},
      {"TNFSeW_Elotech203", "Aliquota2Casas:",
       [](const TNFSeW_ABRASFv2& w) {
         return w.FormatoAliquota == F::fcDecimal4 && w.OcorrenciasItemListaServico == -1 && !w.GerarReeRepRes &&
                w.TagIBSCBS == "InfIbsCbs" && w.TagCSTReg == "CstReg" && w.OcorrValorCpp == 0;
       }},
      {"TNFSeW_WebISS202", "FormatarItemServicoNaoSeAplica:",
       [](const TNFSeW_ABRASFv2& w) {
         return w.FormatoItemListaServico == TFormatoItemListaServico::filsNaoSeAplica && w.OcorrenciascCredPres == -1 &&
                !w.GerarDest && !w.GerarDif && w.GerarReeRepRes;
       }},
      {"TNFSeW_DSF200", "", [](const TNFSeW_ABRASFv2& w) { return !w.GerarNSRps; }},
      {"TNFSeW_Pronim202", "", [](const TNFSeW_ABRASFv2& w) {
         return const_cast<TNFSeW_ABRASFv2&>(w).Opcoes().SuprimirDecimais; }},
      {"TNFSeW_Pronim202", "NaoSuprimirDecimais:", [](const TNFSeW_ABRASFv2& w) {
         return !const_cast<TNFSeW_ABRASFv2&>(w).Opcoes().SuprimirDecimais; }},
  };
  for (const TCaso& c : casos) {
    TProvedorABRASF p;
    p.Geral.Params.SetParams(c.parametros);
    auto w = CriarEscritorABRASFv2(p, c.classe);
    ASSERT_NE(w, nullptr) << c.classe;
    EXPECT_EQ(w->ClassName(), c.classe);
    EXPECT_TRUE(c.confere(*w)) << c.classe << " [" << c.parametros << "]";
  }
  // The classes that keep their base's values have no row.
  for (const char* semLinha : {"TNFSeW_Futurize202", "TNFSeW_GovDigital201", "TNFSeW_Sudoeste302"})
    EXPECT_EQ(CriarEscritorABRASFv2(provedor, semLinha), nullptr) << semLinha;
}

TEST(ABRASFv2Escritor, DescricaoNoSegundoLugarUmaVezSo) {
  const std::string base = Gerar("TNFSeW_ABRASFv2", TVersaoNFSe::ve202).Xml;
  const std::string segundo = Gerar("TNFSeW_Fisco203", TVersaoNFSe::ve202, [](TNFSe& n) { n.Servico.CodigoNBS = "123456789"; }).Xml;
  for (const std::string* x : {&base, &segundo}) {
    const size_t p = x->find("<Discriminacao>");
    ASSERT_NE(p, std::string::npos) << *x;
    EXPECT_EQ(x->find("<Discriminacao>", p + 1), std::string::npos) << *x;
  }
  EXPECT_NE(base.find("</CodigoTributacaoMunicipio><Discriminacao>Desenvolvimento;Suporte</Discriminacao><CodigoMunicipio>"),
            std::string::npos)
      << base;
  EXPECT_NE(segundo.find("<CodigoNbs>123456789</CodigoNbs><Discriminacao>"), std::string::npos) << segundo;
}

TEST(ABRASFv2Escritor, DataEHoraAcimaDoTamanhoDeclarado) {
  const TResultado r = Gerar("TNFSeW_Digifred200", TVersaoNFSe::ve200);
  EXPECT_NE(r.Xml.find("<DataEmissao>2024-05-06T10:20:30</DataEmissao>"), std::string::npos) << r.Xml;
  EXPECT_NE(r.Xml.find("<Competencia>2024-05-06T00:00:00</Competencia>"), std::string::npos) << r.Xml;
  int maiores = 0;
  for (const std::string& a : r.Alertas) maiores += a.find("Tamanho maior que o máximo permitido") != std::string::npos;
  EXPECT_EQ(maiores, 2);
}

TEST(ABRASFv2Escritor, ExigibilidadeComDoisDigitosESemGrupoRps) {
  EXPECT_NE(Gerar("TNFSeW_Sigep200", TVersaoNFSe::ve200).Xml.find("<ExigibilidadeISS>01</ExigibilidadeISS>"),
            std::string::npos);
  const std::string sem = Gerar("TNFSeW_SystemPro201", TVersaoNFSe::ve201).Xml;
  EXPECT_EQ(sem.find("<Rps>"), std::string::npos) << sem;
  EXPECT_NE(sem.find("<InfDeclaracaoPrestacaoServico Id=\"Dec_17A\"><Competencia>"), std::string::npos) << sem;
}

TEST(ABRASFv2Escritor, SemNameSpaceOuComPrefixo) {
  EXPECT_EQ(Gerar("TNFSeW_DSF200", TVersaoNFSe::ve200).Xml.find("xmlns"), std::string::npos);
  TProvedorABRASF provedor;
  provedor.MsgDados.XmlRps.NameSpace.clear();
  TNFSe nota;
  Preencher(nota);
  auto w = TNFSeWClass::Criar<TNFSeW_ABRASFv2>(provedor);
  w->NFSe = &nota;
  EXPECT_ANY_THROW(w->GerarXml());
}

TEST(ABRASFv2Escritor, AliquotaComoFracaoEDecimaisSuprimidos) {
  const std::string fracao = Gerar("TNFSeW_Sudoeste202", TVersaoNFSe::ve202).Xml;
  EXPECT_NE(fracao.find("<Aliquota>0.05</Aliquota>"), std::string::npos) << fracao;
  const std::string pronim = Gerar("TNFSeW_Pronim202", TVersaoNFSe::ve202, [](TNFSe& n) {
    n.Servico.Valores.ValorIss = 7.25;
  }).Xml;
  EXPECT_NE(pronim.find("<ValorServicos>150</ValorServicos>"), std::string::npos) << pronim;
  EXPECT_NE(pronim.find("<ValorIss>7.25</ValorIss>"), std::string::npos) << pronim;
}

}  // namespace
}  // namespace vero::documents::nfse::testes
