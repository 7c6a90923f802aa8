// The XTRTecnologia provider through the factory against the stand-in's
// REST route (testsupport/sefaz/nfse_rest.py, row "xtr"): the RPS JSON and
// the cancellation object posted, the queries as GETs with their number
// in the query string, the authorization key alone in "Authorization";
// its replies read for the note, the service's error, the test
// environment and the damaged or empty answers.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/XTRTecnologia/XTRTecnologiaProvider.h"
#include "documents/tests/nfse/ComponenteNFSeTeste.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

using vero::rtl::EncodeDate;
using TT = TTipoTributacaoRPS;

const std::string kChaveAutoriz = "Chave-XTR-9";
const std::string kChaveAcesso = "Acesso\"XTR&<7";

class XTRTecnologiaProvedor : public ::testing::Test {
 protected:
  void SetUp() override {
    servidor.Reiniciar();
    pastaServidor = servidor.Pasta().string();
    for (const char* arq : {"nfse_rest.jsonl", "nfse_rest_falhas.json"}) std::filesystem::remove(pastaServidor + "/" + arq);
    // It presents no client certificate.
    const std::string base =
        "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) + "/nfse/rest/xtr/";
    std::ofstream ini(pasta.Path("servicos.ini"));
    ini << "[3000001]\nNome=Cidade Teste\nUF=SP\nProvedor=XTRTecnologia\nVersao=1.00\nProRecepcionar=" << base << "gerar\nProGerarNFSe=" << base
        << "gerar\nProConsultarNFSeRps=" << base << "consultar\nProConsultarNFSe=" << base
        << "consultar\nProCancelarNFSe=" << base << "cancelar\n";
    ini.close();
    PrepararComponenteNFSe(nfse, pasta.Path("servicos.ini"), pasta.Path("notas"), servidor.ArquivoAC(), false);
    auto& conf = nfse.Configuracoes();
    conf.Geral().Emitente().InscMun = "12.345-6";
    conf.Geral().Emitente().WSChaveAutoriz = kChaveAutoriz;
    conf.Geral().Emitente().WSChaveAcesso = kChaveAcesso;
    conf.Geral().SetCodigoMunicipio(3000001);
    nfse.CriarProvedor();
    provedor = dynamic_cast<TVozuNFSeProviderXTRTecnologia*>(nfse.Provider());
    ASSERT_NE(provedor, nullptr);
  }

  void Responder(const std::string& operacao, const std::string& arquivo) {
    std::ofstream(pastaServidor + "/nfse_rest_falhas.json")
        << nlohmann::json{{operacao, {{"modo", "resposta"}, {"arquivo", arquivo}}}}.dump();
  }
  void Falhar(const std::string& operacao, const std::string& modo) {
    std::ofstream(pastaServidor + "/nfse_rest_falhas.json") << nlohmann::json{{operacao, {{"modo", modo}}}}.dump();
  }

  TNFSeEmiteResponse& Emitir() {
    nfse.NotasFiscais().Clear();
    PreencherRpsComponente(nfse.NotasFiscais().New().NFSe(), "701");
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    e.Clear();
    e.ModoEnvio = TmodoEnvio::meAutomatico;
    e.Lote = "12";
    provedor->Emite();
    return e;
  }
  TNFSeCancelaNFSeResponse& Cancelar(const std::string& numero, const std::string& motivo) {
    TNFSeCancelaNFSeResponse& c = nfse.WebService().CancelaNFSe;
    c.Clear();
    c.InfCancelamento().NumeroNFSe = numero;
    c.InfCancelamento().MotCancelamento = motivo;
    provedor->CancelaNFSe();
    return c;
  }

  std::vector<nlohmann::json> Pedidos() const {
    std::vector<nlohmann::json> r;
    std::ifstream f(pastaServidor + "/nfse_rest.jsonl");
    for (std::string linha; std::getline(f, linha);)
      if (!linha.empty()) r.push_back(nlohmann::json::parse(linha));
    return r;
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-nfse-xtr"};
  std::string pastaServidor;
  TVozuNFSeX nfse;
  TVozuNFSeProviderXTRTecnologia* provedor = nullptr;
};

TEST_F(XTRTecnologiaProvedor, ConfiguracaoECodigosDaTributacao) {
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_FALSE(g.UseCertificateHTTP);
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meUnitario);
  EXPECT_FALSE(g.ConsultarNFSeAposCancelar);
  EXPECT_EQ(g.FormatoRps, TFormatoArquivo::tfaJson);
  EXPECT_EQ(g.FormatoNFSe, TFormatoArquivo::tfaJson);
  EXPECT_EQ(g.FormatoEvento, TFormatoArquivo::tfaXml);
  EXPECT_FALSE(g.Autenticacao.RequerCertificado);
  EXPECT_TRUE(g.Autenticacao.RequerChaveAcesso);
  EXPECT_TRUE(g.ServicosDisponibilizados.EnviarUnitario);
  EXPECT_FALSE(g.ServicosDisponibilizados.CancelarNfse);
  EXPECT_FALSE(provedor->GetConfigSchemas().Validar);

  const struct {
    TT Tipo;
    const char* Codigo;
  } casos[] = {{TT::ttTribnoMun, "1"},       {TT::ttTribforaMun, "2"},     {TT::ttTribnoMunIsento, "3"},
               {TT::ttTribforaMunIsento, "4"}, {TT::ttTribnoMunImune, ""}, {TT::ttExpServicos, ""}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Codigo);
    EXPECT_EQ(provedor->TipoTributacaoRPSToStr(c.Tipo), c.Codigo);
    if (*c.Codigo == '\0') continue;
    bool ok = false;
    EXPECT_EQ(provedor->StrToTipoTributacaoRPS(ok, c.Codigo), c.Tipo);
    EXPECT_TRUE(ok);
  }
  bool ok = true;
  EXPECT_EQ(provedor->StrToTipoTributacaoRPS(ok, "5"), TT::ttTribnoMun);
  EXPECT_FALSE(ok);
}

// One RPS posted as the writer's JSON with the key in "Authorization"
// (the route refuses another); the number of the answer's DadosNfse.
TEST_F(XTRTecnologiaProvedor, EmissaoPostaOJsonComAChaveEmAuthorization) {
  TNFSeEmiteResponse& e = Emitir();
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e) << e.XmlRetorno();
  EXPECT_EQ(e.NumeroNota, "88001");
  const auto p = Pedidos().back();
  EXPECT_EQ(p["operacao"], "GerarNfse");
  EXPECT_EQ(p["recusa"], "");
  EXPECT_EQ(p["metodo"], "POST");
  EXPECT_EQ(p["caminho"], "/nfse/rest/xtr/gerar");
  const auto corpo = nlohmann::json::parse(std::string(p["corpo"]));
  ASSERT_TRUE(corpo.is_object()) << p["corpo"];
  // The writer's document as it made it, the access key as text.
  EXPECT_EQ(corpo.value("token", ""), kChaveAcesso) << p["corpo"];

  // With another key the service refuses, and the answer is its error.
  nfse.Configuracoes().Geral().Emitente().WSChaveAutoriz = "Bearer " + kChaveAutoriz;
  TNFSeEmiteResponse& recusada = Emitir();
  EXPECT_FALSE(recusada.Sucesso);
  EXPECT_EQ(Pedidos().back()["recusa"], "Credenciais invalidas");
}

// With saving on, no saved request, envelope or reply holds the access key
// the RPS carries or the authorization key.
TEST_F(XTRTecnologiaProvedor, SalvosSemAsChaves) {
  auto& conf = nfse.Configuracoes();
  conf.WebServices().SetSalvar(true);
  conf.Arquivos().SetSalvar(true);
  conf.Arquivos().SetPathSalvar(pasta.Path("salvos"));
  TNFSeEmiteResponse& e = Emitir();
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  std::string salvos;
  int arquivos = 0;
  for (const auto& f : std::filesystem::recursive_directory_iterator(pasta.Path("salvos")))
    if (f.is_regular_file()) {
      std::ifstream in(f.path(), std::ios::binary);
      std::stringstream t;
      t << in.rdbuf();
      salvos += f.path().filename().string() + ":\n" + t.str() + "\n";
      ++arquivos;
    }
  EXPECT_GE(arquivos, 2) << salvos;
  EXPECT_EQ(salvos.find("Acesso"), std::string::npos) << salvos;
  EXPECT_EQ(salvos.find(kChaveAutoriz), std::string::npos) << salvos;
}

// The query by RPS: a GET of "?NumeroRps=" with no body; the note of that
// RPS takes the whole reply.
TEST_F(XTRTecnologiaProvedor, ConsultaPorRpsCarregaANotaDoRps) {
  nfse.NotasFiscais().Clear();
  PreencherRpsComponente(nfse.NotasFiscais().New().NFSe(), "700");
  PreencherRpsComponente(nfse.NotasFiscais().New().NFSe(), "701");
  nfse.ConsultarNFSePorRps("701", "A1", "1");
  TNFSeConsultaNFSeporRpsResponse& r = nfse.WebService().ConsultaNFSeporRps;
  ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r) << r.XmlRetorno();
  const auto p = Pedidos().back();
  EXPECT_EQ(p["operacao"], "ConsultarNfsePorRps");
  EXPECT_EQ(p["recusa"], "");
  EXPECT_EQ(p["metodo"], "GET");
  EXPECT_EQ(p["caminho"], "/nfse/rest/xtr/consultar?NumeroRps=701");
  EXPECT_EQ(p["corpo"], "");
  EXPECT_EQ(r.NumeroNota, "88001");
  EXPECT_EQ(r.SerieNota, "A");
  EXPECT_EQ(r.Protocolo, "XT-9");
  EXPECT_EQ(r.Situacao, "1");
  EXPECT_EQ(r.DescSituacao, "Normal");
  EXPECT_EQ(r.Lote, "701");
  EXPECT_EQ(r.Link, "https://nfse.exemplo.gov.br/xtr?n=88001&c=XT-9");
  EXPECT_DOUBLE_EQ(r.Data, EncodeDate(2024, 6, 10) + vero::rtl::EncodeTime(14, 30, 0, 0));
  EXPECT_EQ(nfse.NotasFiscais().Count(), 2);
  EXPECT_EQ(nfse.NotasFiscais().Items(0).XmlNfse, "");
  EXPECT_EQ(nfse.NotasFiscais().Items(1).XmlNfse, r.XmlRetorno());
  EXPECT_EQ(nfse.NotasFiscais().Items(1).NFSe().Numero, "88001");
}

// The query by number: "?NumeroNfse="; a cancelled note gives its date; a
// PDF asked for reads nothing.
TEST_F(XTRTecnologiaProvedor, ConsultaPorNumeroCanceladaEPdf) {
  Responder("ConsultarNfse", "ConsultarNfseCancelada");
  nfse.NotasFiscais().Clear();
  nfse.ConsultarNFSePorNumero("88001");
  TNFSeConsultaNFSeResponse& r = nfse.WebService().ConsultaNFSe;
  ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r) << r.XmlRetorno();
  auto p = Pedidos().back();
  EXPECT_EQ(p["operacao"], "ConsultarNfse");
  EXPECT_EQ(p["recusa"], "");
  EXPECT_EQ(p["caminho"], "/nfse/rest/xtr/consultar?NumeroNfse=88001");
  EXPECT_EQ(r.DescSituacao, "Cancelada");
  EXPECT_DOUBLE_EQ(r.DataCanc, EncodeDate(2024, 6, 12));
  // No note of that RPS in the list: a new one holds it.
  ASSERT_EQ(nfse.NotasFiscais().Count(), 1);
  EXPECT_EQ(nfse.NotasFiscais().Items(0).NFSe().Numero, "88001");

  nfse.NotasFiscais().Clear();
  r.Clear();
  r.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
  r.InfConsultaNFSe().NumeroIniNFSe = "88001";
  r.InfConsultaNFSe().tpRetorno = TtpRetorno::trPDF;
  provedor->ConsultaNFSe();
  EXPECT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  EXPECT_EQ(r.NumeroNota, "");
  EXPECT_EQ(r.DescSituacao, "");
  EXPECT_EQ(nfse.NotasFiscais().Count(), 0);
}

// The cancellation object: the numbers as JSON numbers (the registration's
// punctuation dropped), the reason as text, quote, "&" and "<" included.
TEST_F(XTRTecnologiaProvedor, CancelamentoComNumerosEMotivoComoTexto) {
  TNFSeCancelaNFSeResponse& c = Cancelar("88001", "Erro \"de\" & <digitacao>");
  ASSERT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c) << c.XmlRetorno();
  const auto p = Pedidos().back();
  EXPECT_EQ(p["operacao"], "CancelarNfse");
  EXPECT_EQ(p["recusa"], "");
  EXPECT_EQ(nlohmann::json::parse(std::string(p["corpo"])),
            (nlohmann::json{{"DadosNota",
                             {{"Numero", 88001},
                              {"Cancelamento", {{"Motivo", "Erro \"de\" & <digitacao>"}}},
                              {"Prestador", {{"InscricaoMunicipal", 123456}}}}}}));
  EXPECT_EQ(c.NumeroNota, "88001");
  EXPECT_DOUBLE_EQ(c.DataCanc, EncodeDate(2024, 6, 12));
  // No query of the note follows.
  EXPECT_EQ(Pedidos().size(), 1u);
}

// Missing inputs: the error, and nothing sent.
TEST_F(XTRTecnologiaProvedor, FaltasSaoErrosSemPedido) {
  EXPECT_EQ(Cancelar("", "motivo").Erros()[0]->Codigo, "X108");
  TNFSeCancelaNFSeResponse& semMotivo = Cancelar("88001", "");
  ASSERT_EQ(semMotivo.Erros().Count(), 1);
  EXPECT_EQ(semMotivo.Erros()[0]->Codigo, "X110");
  EXPECT_EQ(semMotivo.Erros()[0]->Descricao, "Motivo do Cancelamento não informado.");
  nfse.ConsultarNFSePorRps("", "A1", "1");
  EXPECT_EQ(nfse.WebService().ConsultaNFSeporRps.Erros()[0]->Codigo, "X102");
  nfse.ConsultarNFSePorNumero("");
  EXPECT_EQ(nfse.WebService().ConsultaNFSe.Erros()[0]->Descricao, "Número da NFSe não informado.");
  EXPECT_TRUE(Pedidos().empty());
}

// The replies: the service's error (no DadosNfse), the test environment,
// the stray brace, a reply without the RPS, an empty one and one that is
// no JSON.
TEST_F(XTRTecnologiaProvedor, RespostasDaEmissaoEDaConsulta) {
  const struct {
    const char* Operacao;
    const char* Modo;
    const char* Arquivo;
    const char* Codigo;
    const char* Descricao;  // its start
    const char* Numero;
  } casos[] = {
      {"GerarNfse", "resposta", "Erro", "E45", "RPS 701 já informado", ""},
      {"GerarNfse", "resposta", "GerarNfseTeste", "X999", "NOTA GERADA EM AMBIENTE DE TESTE", ""},
      {"GerarNfse", "resposta", "GerarNfseChaveSobrando", "", "", "88002"},
      // The common send refuses an empty reply itself.
      {"GerarNfse", "vazio", "", "X999", "Erro de Conexão: ", ""},
      {"GerarNfse", "html", "", "X999", "Erro de Conexão: ", ""},
      {"GerarNfse", "texto", "", "X999", "Erro de Conexão: ", ""},
      {"ConsultarNfsePorRps", "resposta", "Erro", "E45", "RPS 701 já informado", ""},
      {"ConsultarNfsePorRps", "resposta", "ConsultarNfseSemRps", "X999", "Erro de Conexão: ", ""},
      {"ConsultarNfsePorRps", "vazio", "", "X999", "Erro de Conexão: ", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.Operacao) + " " + c.Modo + " " + c.Arquivo);
    if (std::string(c.Modo) == "resposta")
      Responder(c.Operacao, c.Arquivo);
    else
      Falhar(c.Operacao, c.Modo);
    TNFSeWebserviceResponse* r = nullptr;
    if (std::string(c.Operacao) == "GerarNfse") {
      r = &Emitir();
    } else {
      nfse.ConsultarNFSePorRps("701", "A1", "1");
      r = &nfse.WebService().ConsultaNFSeporRps;
    }
    EXPECT_EQ(r->NumeroNota, c.Numero);
    if (*c.Codigo == '\0') {
      EXPECT_TRUE(r->Sucesso) << ErrosDaRespostaNFSe(*r);
      continue;
    }
    EXPECT_FALSE(r->Sucesso);
    // A page under a failing status is also judged by its status.
    ASSERT_EQ(r->Erros().Count(), std::string(c.Modo) == "html" ? 2 : 1) << ErrosDaRespostaNFSe(*r);
    EXPECT_EQ(r->Erros()[0]->Codigo, c.Codigo);
    EXPECT_EQ(r->Erros()[0]->Descricao.rfind(c.Descricao, 0), 0u) << r->Erros()[0]->Descricao;
    if (std::string(c.Arquivo) == "GerarNfseTeste") {
      EXPECT_EQ(r->DescSituacao, "ATENÇÃO! AMBIENTE DE TESTE PARA VALIDAÇÃO DE INTEGRAÇÃO.");
      EXPECT_EQ(r->Erros()[0]->Correcao,
                "ENTRAR EM CONTATO COM A PREFEITURA PARA PEDIR A MUDANÇA PARA AMBIENTE EM PRODUÇÃO DO CNPJ DO "
                "EMISSOR");
    }
  }
}

// Without the operation's address (the city gives none in homologation)
// the run raises the environment's text.
TEST_F(XTRTecnologiaProvedor, SemEnderecoDaOperacao) {
  nfse.Configuracoes().WebServices().SetAmbiente(VozuDFeConversao::TVozuTipoAmbiente::taHomologacao);
  nfse.CriarProvedor();
  try {
    nfse.ConsultarNFSePorRps("701", "A1", "1");
    ADD_FAILURE() << "sem excecao";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()),
              "Não informado a URL de Homologação, favor entrar em contato com a Prefeitura ou Provedor.");
  }
  EXPECT_TRUE(Pedidos().empty());
}

}  // namespace
}  // namespace vero::documents::nfse::testes
