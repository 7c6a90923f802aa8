// The SpeedGov provider through the factory for a SpeedGov city, against
// the stand-in's WSDL-driven route (row "speedgov": Sobral's service
// description, header judged by the published header schema, batch and
// cancellation signatures checked with xmlsec1): emission, queries and
// cancellation; the messages its own steps build, each beside the
// published schema that refuses its unqualified children; the query kinds
// it does not serve; its regime codes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <exception>
#include <string>
#include <vector>

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/SpeedGov/SpeedGovProvider.h"
#include "documents/tests/nfse/ComponenteNFSeTeste.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

using conv::TMetodo;

const std::string kXsdSpeedGov =
    std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/INTERSOL";
const std::string kBase = "http://ws.speedgov.com.br/";
const std::string kTipos = " xmlns:tipos=\"http://ws.speedgov.com.br/tipos_v1.xsd\"";
const std::string kCabecalho =
    "<cabecalho xmlns=\"http://ws.speedgov.com.br/cabecalho_v1.xsd\" versao=\"1\">"
    "<versaoDados xmlns=\"\">1</versaoDados></cabecalho>";

std::string Xmllint(const std::string& xml, const std::string& xsd) {
  vero::testsupport::TToolSandbox dir("nfse-speedgov");
  dir.Write("doc.xml", xml);
  const auto r = dir.Run("xmllint --noout --schema '" + xsd + "' doc.xml 2>&1");
  return r.exitCode == 0 ? std::string() : r.output;
}

class ProvedorSpeedGov : public ::testing::Test {
 protected:
  void SetUp() override {
    servidor.Reiniciar();
    pastaServidor = servidor.Pasta().string();
    for (const char* arq : {"nfse_wsdl.jsonl", "nfse_wsdl_falhas.json"})
      std::filesystem::remove(pastaServidor + "/" + arq);
    Cidade(exigeCertificado ? servidor.URLNFSe("wsdl/speedgov") : URLSemCertificado());
    PrepararComponenteNFSe(nfse, pasta.Path("servicos.ini"), pasta.Path("notas"), servidor.ArquivoAC(), false);
    nfse.Configuracoes().Geral().SetCodigoMunicipio(2312908);
    provedor = dynamic_cast<TVozuNFSeProviderSpeedGov*>(nfse.Provider());
    ASSERT_NE(provedor, nullptr);
    // The published schemas refuse what the system takes (see
    // MensagensEOEsquemaPublicado): the provider's own check is off here.
    provedor->GetConfigSchemas().Validar = false;
  }

  // The system asks for no client certificate: the stand-in's port that
  // takes one only when offered.
  std::string URLSemCertificado() const {
    return "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) + "/nfse/wsdl/speedgov";
  }
  // Sobral as the built-in services INI has it, its addresses at the
  // stand-in.
  void Cidade(const std::string& url) {
    std::ofstream ini(pasta.Path("servicos.ini"));
    ini << "[SpeedGov]\nVersao=1.00\n\n[2312908]\nNome=Sobral\nUF=CE\nProvedor=SpeedGov\n"
        << "ProRecepcionar=" << url << "\nHomRecepcionar=" << url << "/hom\n";
  }
  void Notas(std::initializer_list<const char*> rps) {
    nfse.NotasFiscais().Clear();
    for (const char* n : rps) PreencherRpsComponente(nfse.NotasFiscais().New().NFSe(), n);
  }
  std::vector<nlohmann::json> Pedidos() const {
    std::vector<nlohmann::json> r;
    std::ifstream f(pastaServidor + "/nfse_wsdl.jsonl");
    for (std::string linha; std::getline(f, linha);)
      if (!linha.empty()) r.push_back(nlohmann::json::parse(linha));
    return r;
  }
  // The message the last request carried, as the stand-in unwrapped it.
  std::string UltimaMensagem() const {
    const auto p = Pedidos().back();
    for (const auto& parte : p["partes"])
      if (parte["nome"] == "parameters") return parte["xml"];
    return "(sem parameters)";
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-nfse-speedgov"};
  std::string pastaServidor;
  TVozuNFSeX nfse;
  TVozuNFSeProviderSpeedGov* provedor = nullptr;
  bool exigeCertificado = false;
};

// The same city at the stand-in's port that demands a client certificate.
class ProvedorSpeedGovCertificado : public ProvedorSpeedGov {
 protected:
  ProvedorSpeedGovCertificado() { exigeCertificado = true; }
};

TEST_F(ProvedorSpeedGov, EmiteConsultaECancelaPeloWSDLDaCidade) {
  Notas({"101", "102"});
  TWebServices& ws = nfse.WebService();
  ws.Emite.Lote = "12";
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.ModoEnvio, TmodoEnvio::meLoteAssincrono);
  EXPECT_EQ(ws.Emite.Protocolo, "SG202612290001");
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn", ws.Emite.Data), "2026-12-29 09:30");

  ws.ConsultaSituacao.Protocolo = ws.Emite.Protocolo;
  provedor->ConsultaSituacao();
  ASSERT_TRUE(ws.ConsultaSituacao.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaSituacao);
  EXPECT_EQ(ws.ConsultaSituacao.Situacao, "4");

  ws.ConsultaLoteRps.Protocolo = ws.Emite.Protocolo;
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
  ASSERT_EQ(ws.ConsultaLoteRps.Resumos().Count(), 1);
  EXPECT_EQ(ws.ConsultaLoteRps.Resumos()[0]->NumeroNota, "301");
  // The returned note lands in the note of its RPS.
  EXPECT_NE(nfse.NotasFiscais().Items(0).XmlNfse.find("<Numero>301</Numero>"), std::string::npos);
  EXPECT_TRUE(nfse.NotasFiscais().Items(0).Confirmada);

  ws.ConsultaNFSeporRps.NumRPS = "101";
  ws.ConsultaNFSeporRps.Serie = "A1";
  ws.ConsultaNFSeporRps.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "301");

  TNFSeConsultaNFSeResponse& q = ws.ConsultaNFSe;
  q.Clear();
  q.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
  q.InfConsultaNFSe().NumeroIniNFSe = "301";
  provedor->ConsultaNFSe();
  ASSERT_TRUE(q.Sucesso) << ErrosDaRespostaNFSe(q);
  EXPECT_EQ(q.Metodo, TMetodo::tmConsultarNFSe);
  EXPECT_EQ(q.NumeroNota, "301");

  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "301";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  EXPECT_TRUE(ws.CancelaNFSe.SucessoCanc);
  EXPECT_EQ(ws.CancelaNFSe.DescSituacao, "Nota Cancelada");

  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 6u);
  const char* operacoes[] = {"RecepcionarLoteRps", "ConsultarSituacaoLoteRps", "ConsultarLoteRps",
                             "ConsultarNfsePorRps", "ConsultarNfse", "CancelarNfse"};
  for (size_t i = 0; i < pedidos.size(); ++i) {
    SCOPED_TRACE(operacoes[i]);
    const auto& p = pedidos[i];
    EXPECT_EQ(p["recusa"], "");
    EXPECT_EQ(p["operacao"], operacoes[i]);
    // No action: the header all the same, the quoted empty string.
    EXPECT_EQ(p["soapaction"], "\"\"") << p["soapaction"];
    EXPECT_EQ(p["elemento"], std::string("{") + std::string(kNameSpaceABRASFv1) + "}" + operacoes[i]);
    // Exactly the two sections, the header judged by its schema.
    ASSERT_EQ(p["partes"].size(), 2u);
    EXPECT_EQ(p["partes"][0]["nome"], "header");
    EXPECT_EQ(p["partes"][0]["xml"], kCabecalho);
    EXPECT_EQ(p["partes"][0]["valido"], true) << p["partes"][0]["erro_xsd"];
    EXPECT_EQ(p["partes"][1]["nome"], "parameters");
    const auto corpo = p["corpo"].get<std::string>();
    EXPECT_NE(corpo.find("<header><![CDATA[" + kCabecalho + "]]></header><parameters><![CDATA[<"), std::string::npos)
        << corpo;
    // The prefix is declared on the envelope, not on the operation.
    EXPECT_NE(corpo.find("xmlns:nfse=\"" + std::string(kNameSpaceABRASFv1) + "\""), std::string::npos) << corpo;
    EXPECT_NE(corpo.find(std::string("<nfse:") + operacoes[i] + ">"), std::string::npos) << corpo;
  }
  // The batch and the cancellation are signed, and verify as sent; the
  // RPS are not.
  EXPECT_EQ(pedidos[0]["partes"][1]["assinado"], true) << pedidos[0]["partes"][1]["erro_assinatura"];
  EXPECT_EQ(pedidos[5]["partes"][1]["assinado"], true) << pedidos[5]["partes"][1]["erro_assinatura"];
  const std::string lote = pedidos[0]["partes"][1]["xml"];
  size_t assinaturas = 0;
  for (size_t k = lote.find("</Signature>"); k != std::string::npos; k = lote.find("</Signature>", k + 1))
    ++assinaturas;
  EXPECT_EQ(assinaturas, 1u) << lote;
  for (size_t i = 1; i < 5; ++i) EXPECT_TRUE(pedidos[i]["partes"][1]["assinado"].is_null()) << operacoes[i];
}

// The messages as the stand-in received them: the batch's root declares
// its namespace once, its children leave it; the queries add the types
// prefix at the root and xmlns="" on each child.
TEST_F(ProvedorSpeedGov, MensagensDeCadaServico) {
  TWebServices& ws = nfse.WebService();
  Notas({"101"});
  ws.Emite.Lote = "12";
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  const std::string lote = UltimaMensagem();
  EXPECT_EQ(lote.rfind("<EnviarLoteRpsEnvio xmlns=\"" + kBase + "enviar_lote_rps_envio_v1.xsd\"><LoteRps xmlns=\"\""
                       " Id=\"Lote_12\"><NumeroLote>12</NumeroLote><Cnpj>11222333000181</Cnpj>"
                       "<InscricaoMunicipal>12345</InscricaoMunicipal><QuantidadeRps>1</QuantidadeRps><ListaRps><Rps>",
                       0),
            0u)
      << lote;

  ws.ConsultaSituacao.Protocolo = "77";
  provedor->ConsultaSituacao();
  EXPECT_EQ(UltimaMensagem(),
            "<ConsultarSituacaoLoteRpsEnvio xmlns=\"" + kBase + "consultar_situacao_lote_rps_envio_v1.xsd\"" + kTipos +
                "><Prestador xmlns=\"\"><Cnpj>11222333000181</Cnpj><InscricaoMunicipal>12345</InscricaoMunicipal>"
                "</Prestador><Protocolo xmlns=\"\">77</Protocolo></ConsultarSituacaoLoteRpsEnvio>");

  ws.ConsultaLoteRps.Protocolo = "77";
  provedor->ConsultaLoteRps();
  EXPECT_EQ(UltimaMensagem(), "<ConsultarLoteRpsEnvio xmlns=\"" + kBase + "consultar_lote_rps_envio_v1.xsd\"" + kTipos +
                                  "><Prestador xmlns=\"\"><Cnpj>11222333000181</Cnpj><InscricaoMunicipal>12345"
                                  "</InscricaoMunicipal></Prestador><Protocolo xmlns=\"\">77</Protocolo>"
                                  "</ConsultarLoteRpsEnvio>");

  ws.ConsultaNFSeporRps.NumRPS = "101";
  ws.ConsultaNFSeporRps.Serie = "A1";
  ws.ConsultaNFSeporRps.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  EXPECT_EQ(UltimaMensagem(), "<ConsultarNfseRpsEnvio xmlns=\"" + kBase +
                                  "consultar_nfse_rps_envio_v1.xsd\"><IdentificacaoRps xmlns=\"\"><Numero>101</Numero>"
                                  "<Serie>A1</Serie><Tipo>1</Tipo></IdentificacaoRps><Prestador xmlns=\"\"><Cnpj>"
                                  "11222333000181</Cnpj><InscricaoMunicipal>12345</InscricaoMunicipal></Prestador>"
                                  "</ConsultarNfseRpsEnvio>");

  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "301";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  const std::string canc = UltimaMensagem();
  EXPECT_EQ(canc.rfind("<CancelarNfseEnvio xmlns=\"" + kBase + "cancelar_nfse_envio_v1.xsd\"><Pedido xmlns=\"\">"
                       "<InfPedidoCancelamento Id=\"Canc_1122233300018112345301\"><IdentificacaoNfse><Numero>301"
                       "</Numero><Cnpj>11222333000181</Cnpj><InscricaoMunicipal>12345</InscricaoMunicipal>"
                       "<CodigoMunicipio>2312908</CodigoMunicipio></IdentificacaoNfse><CodigoCancelamento>1"
                       "</CodigoCancelamento></InfPedidoCancelamento><Signature",
                       0),
            0u)
      << canc;
}

// The query by number and period, each criterion only when given; the
// intermediary's name is sent as its digits.
TEST_F(ProvedorSpeedGov, ConsultaNFSePorCriterios) {
  const std::string raiz =
      "<ConsultarNfseEnvio xmlns=\"" + kBase + "consultar_nfse_envio_v1.xsd\"" + kTipos +
      "><Prestador xmlns=\"\"><Cnpj>11222333000181</Cnpj><InscricaoMunicipal>12345</InscricaoMunicipal></Prestador>";
  struct TCaso {
    const char* nome;
    void (*preparar)(TInfConsultaNFSe&);
    std::string criterios;
  };
  const TCaso casos[] = {
      {"period of January 2024",
       [](TInfConsultaNFSe& i) {
         i.tpConsulta = TtpConsulta::tcPorPeriodo;
         i.DataInicial = vero::rtl::EncodeDate(2024, 1, 1);
         i.DataFinal = vero::rtl::EncodeDate(2024, 1, 31);
       },
       "<PeriodoEmissao xmlns=\"\"><DataInicial>2024-01-01</DataInicial><DataFinal>2024-01-31</DataFinal>"
       "</PeriodoEmissao>"},
      {"number's digits",
       [](TInfConsultaNFSe& i) {
         i.tpConsulta = TtpConsulta::tcPorNumero;
         i.NumeroIniNFSe = "30-1";
       },
       "<NumeroNfse xmlns=\"\">301</NumeroNfse>"},
      {"taker and intermediary",
       [](TInfConsultaNFSe& i) {
         i.tpConsulta = TtpConsulta::tcPorNumero;
         i.CNPJTomador = "44.555.666/0001-99";
         i.IMTomador = "9<9";
         i.CNPJInter = "12345678909";
         i.RazaoInter = "Agencia 2 Ltda";
       },
       "<Tomador xmlns=\"\"><CpfCnpj><Cnpj>44555666000199</Cnpj></CpfCnpj><InscricaoMunicipal>9&lt;9"
       "</InscricaoMunicipal></Tomador><IntermediarioServico xmlns=\"\"><RazaoSocial>2</RazaoSocial><CpfCnpj><Cpf>"
       "12345678909</Cpf></CpfCnpj></IntermediarioServico>"},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.nome);
    TNFSeConsultaNFSeResponse& q = nfse.WebService().ConsultaNFSe;
    q.Clear();
    c.preparar(q.InfConsultaNFSe());
    provedor->ConsultaNFSe();
    EXPECT_TRUE(q.Sucesso) << ErrosDaRespostaNFSe(q);
    EXPECT_EQ(UltimaMensagem(), raiz + c.criterios + "</ConsultarNfseEnvio>");
  }
}

TEST_F(ProvedorSpeedGov, TiposDeConsultaQueOSistemaNaoServeParamAntesDoEnvio) {
  const struct {
    TtpConsulta tipo;
    TMetodo metodo;
  } casos[] = {{TtpConsulta::tcPorFaixa, TMetodo::tmConsultarNFSePorFaixa},
               {TtpConsulta::tcServicoPrestado, TMetodo::tmConsultarNFSeServicoPrestado},
               {TtpConsulta::tcServicoTomado, TMetodo::tmConsultarNFSeServicoTomado},
               {TtpConsulta::tcPorChave, TMetodo::tmConsultarNFSePorChave},
               {TtpConsulta::tcPorCodigoVerificacao, TMetodo::tmConsultarNFSe}};
  for (const auto& c : casos) {
    SCOPED_TRACE(static_cast<int>(c.tipo));
    TNFSeConsultaNFSeResponse& q = nfse.WebService().ConsultaNFSe;
    q.Clear();
    q.InfConsultaNFSe().tpConsulta = c.tipo;
    q.InfConsultaNFSe().NumeroIniNFSe = "301";
    provedor->ConsultaNFSe();
    EXPECT_EQ(ErrosDaRespostaNFSe(q), "X001 Serviço não implementado pelo Provedor.\n");
    EXPECT_EQ(q.Metodo, c.metodo);
  }
  EXPECT_TRUE(Pedidos().empty());
}

// The text of the element at a path of local names under the root.
std::string TextoEm(const std::string& xml, std::initializer_list<const char*> caminho) {
  TVozuXmlDocument doc;
  doc.LoadFromXml(xml);
  TVozuXmlNode* no = doc.Root();
  for (const char* nome : caminho) no = no == nullptr ? nullptr : no->ChildNodes().FindLocal(nome);
  return no == nullptr ? "(ausente)" : no->Content();
}

// A quote, an ampersand and a "<" in what the caller gives arrive as text.
TEST_F(ProvedorSpeedGov, ValoresDoChamadorChegamComoTexto) {
  const std::string valor = "7\"&<8";
  TWebServices& ws = nfse.WebService();
  ws.ConsultaSituacao.Protocolo = valor;
  provedor->ConsultaSituacao();
  EXPECT_EQ(TextoEm(UltimaMensagem(), {"Protocolo"}), valor);
  ws.ConsultaNFSeporRps.NumRPS = valor;
  ws.ConsultaNFSeporRps.Serie = valor;
  ws.ConsultaNFSeporRps.Tipo = "1";
  // The stand-in answers its note of RPS 101: an answer for another RPS,
  // refused with both numbers.
  try {
    provedor->ConsultaNFSeporRps();
    ADD_FAILURE() << "a note of another RPS was taken";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), "Resposta de outro documento: RPS pedido " + valor + ", RPS recebido 101.");
  }
  EXPECT_EQ(TextoEm(UltimaMensagem(), {"IdentificacaoRps", "Numero"}), valor);
  EXPECT_EQ(TextoEm(UltimaMensagem(), {"IdentificacaoRps", "Serie"}), valor);
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "301";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = valor;
  provedor->CancelaNFSe();
  // Signed with it, and the signature still verifies.
  EXPECT_EQ(Pedidos().back()["recusa"], "");
  EXPECT_EQ(TextoEm(UltimaMensagem(), {"Pedido", "InfPedidoCancelamento", "CodigoCancelamento"}), valor);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Pedidos()[i]["recusa"], "") << i;
}

// The published schemas qualify every child, which SpeedGov sends with
// xmlns="": each message is refused at its first child, and the provider's
// own check before sending (on by its settings) says so as "X800".
TEST_F(ProvedorSpeedGov, MensagensEOEsquemaPublicado) {
  TWebServices& ws = nfse.WebService();
  ws.ConsultaSituacao.Protocolo = "77";
  provedor->ConsultaSituacao();
  ws.ConsultaLoteRps.Protocolo = "77";
  provedor->ConsultaLoteRps();
  ws.ConsultaNFSeporRps.NumRPS = "101";
  ws.ConsultaNFSeporRps.Serie = "A1";
  ws.ConsultaNFSeporRps.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  ws.ConsultaNFSe.Clear();
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "301";
  provedor->ConsultaNFSe();
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "301";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 5u);
  const struct {
    const char* xsd;
    const char* recusado;
  } casos[] = {
      {"consultar_situacao_lote_rps_envio_v1.xsd", "Element 'Prestador': This element is not expected."},
      {"consultar_lote_rps_envio_v1.xsd", "Element 'Prestador': This element is not expected."},
      {"consultar_nfse_rps_envio_v1.xsd", "Element 'IdentificacaoRps': This element is not expected."},
      {"consultar_nfse_envio_v1.xsd", "Element 'Prestador': This element is not expected."},
      {"cancelar_nfse_envio_v1.xsd", "Element 'InfPedidoCancelamento': This element is not expected."},
  };
  for (size_t i = 0; i < pedidos.size(); ++i) {
    SCOPED_TRACE(casos[i].xsd);
    const std::string erro = Xmllint(pedidos[i]["partes"][1]["xml"], kXsdSpeedGov + "/" + casos[i].xsd);
    EXPECT_NE(erro.find(casos[i].recusado), std::string::npos) << erro;
  }

  const std::string esquemas = pasta.Path("Schemas/SpeedGov/1.00");
  std::filesystem::create_directories(esquemas);
  for (const auto& f : std::filesystem::directory_iterator(kXsdSpeedGov))
    std::filesystem::copy_file(f.path(), esquemas + "/" + f.path().filename().string());
  nfse.Configuracoes().Arquivos().SetPathSchemas(pasta.Path("Schemas") + "/");
  provedor->GetConfigSchemas().Validar = true;
  ws.ConsultaSituacao.Protocolo = "77";
  provedor->ConsultaSituacao();
  const std::string erros = ErrosDaRespostaNFSe(ws.ConsultaSituacao);
  EXPECT_EQ(erros.rfind("X800 Erro de Validação: ", 0), 0u) << erros;
  EXPECT_NE(erros.find("Prestador"), std::string::npos) << erros;
  EXPECT_EQ(Pedidos().size(), 5u);
}

// No client certificate goes with the request: a service that demands
// one refuses the handshake.
TEST_F(ProvedorSpeedGovCertificado, SemCertificadoDoCliente) {
  TWebServices& ws = nfse.WebService();
  ws.ConsultaSituacao.Protocolo = "77";
  provedor->ConsultaSituacao();
  const std::string erros = ErrosDaRespostaNFSe(ws.ConsultaSituacao);
  EXPECT_NE(erros.find("handshake failure"), std::string::npos) << erros;
  EXPECT_TRUE(Pedidos().empty());
}

TEST_F(ProvedorSpeedGov, CodigosDoRegimeEspecial) {
  using R = TnfseRegimeEspecialTributacao;
  const struct {
    R valor;
    const char* codigo;
  } casos[] = {{R::retNenhum, "0"},
               {R::retMicroempresaMunicipal, "1"},
               {R::retEstimativa, "2"},
               {R::retSociedadeProfissionais, "3"},
               {R::retCooperativa, "4"},
               {R::retMicroempresarioIndividual, "5"},
               {R::retMicroempresarioEmpresaPP, "6"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    EXPECT_EQ(provedor->RegimeEspecialTributacaoToStr(c.valor), c.codigo);
    bool ok = false;
    EXPECT_EQ(provedor->StrToRegimeEspecialTributacao(ok, c.codigo), c.valor);
    EXPECT_TRUE(ok);
  }
  EXPECT_EQ(provedor->RegimeEspecialTributacaoToStr(R::retLucroPresumido), "");
  bool ok = true;
  EXPECT_EQ(provedor->StrToRegimeEspecialTributacao(ok, "7"), R::retNenhum);
  EXPECT_FALSE(ok);
}

}  // namespace
}  // namespace vero::documents::nfse::testes
