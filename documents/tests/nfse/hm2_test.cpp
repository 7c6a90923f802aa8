// The HM2 provider through the factory against the stand-in's REST route
// (row "hm2"): JSON bodies to one address per service, the signed batch as
// the "xml" member (its signatures verified with xmlsec1), every
// answer read as JSON, a reply that is no JSON one error "E9999".

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/HM2/HM2Provider.h"
#include "documents/tests/nfse/ComponenteNFSeTeste.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

class HM2 : public ::testing::Test {
 protected:
  void SetUp() override {
    servidor.Reiniciar();
    pastaServidor = servidor.Pasta().string();
    for (const char* arq : {"nfse_rest.jsonl", "nfse_rest_falhas.json"}) std::filesystem::remove(pastaServidor + "/" + arq);
    std::ofstream ini(pasta.Path("servicos.ini"));
    ini << "[3000001]\nNome=Cidade Teste\nUF=PR\nProvedor=HM2\nVersao=2.03\nHomRecepcionar="
        << servidor.URLNFSe("rest/hm2/lote") << "\nHomConsultarNFSeRps=" << servidor.URLNFSe("rest/hm2/rps")
        << "\nHomConsultarNFSeServicoPrestado=" << servidor.URLNFSe("rest/hm2/prestado")
        << "\nHomCancelarNFSe=" << servidor.URLNFSe("rest/hm2/cancelar") << "\n";
    ini.close();
    PrepararComponenteNFSe(nfse, pasta.Path("servicos.ini"), pasta.Path("notas"), servidor.ArquivoAC(), true);
    nfse.Configuracoes().Geral().SetCodigoMunicipio(3000001);
    provedor = dynamic_cast<TVozuNFSeXProvider*>(nfse.Provider());
    ASSERT_NE(dynamic_cast<TVozuNFSeProviderHM2203*>(provedor), nullptr);
  }

  std::vector<nlohmann::json> Pedidos() const {
    std::vector<nlohmann::json> r;
    std::ifstream f(pastaServidor + "/nfse_rest.jsonl");
    for (std::string linha; std::getline(f, linha);)
      if (!linha.empty()) r.push_back(nlohmann::json::parse(linha));
    return r;
  }
  void Falhar(const std::string& operacao, const std::string& modo, const std::string& arquivo = "") {
    nlohmann::json f = {{"modo", modo}};
    if (!arquivo.empty()) f["arquivo"] = arquivo;
    std::ofstream(pastaServidor + "/nfse_rest_falhas.json") << nlohmann::json{{operacao, f}}.dump();
  }

  TNFSeCancelaNFSeResponse& Cancelar(const std::string& numero, const std::string& codigo, const std::string& motivo) {
    TNFSeCancelaNFSeResponse& canc = nfse.WebService().CancelaNFSe;
    canc.Clear();
    canc.InfCancelamento().NumeroNFSe = numero;
    canc.InfCancelamento().CodCancelamento = codigo;
    canc.InfCancelamento().MotCancelamento = motivo;
    provedor->CancelaNFSe();
    return canc;
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-nfse-hm2"};
  std::string pastaServidor;
  TVozuNFSeX nfse;
  TVozuNFSeXProvider* provedor = nullptr;
};

// Two RPS: one JSON object whose "xml" holds the signed batch on one line
// (its quotes escaped for JSON), at the address with "?sys=TRB"; the
// answer's id, key, date and alerts read.
TEST_F(HM2, LoteEmUmMembroJsonEARespostaLida) {
  for (const char* n : {"701", "702"}) {
    TNFSe& nota = nfse.NotasFiscais().New().NFSe();
    PreencherRpsComponente(nota, n);
    nota.Servico.Discriminacao = "Linha \"um\" & <dois>";
  }
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  e.ModoEnvio = TmodoEnvio::meLoteAssincrono;
  e.Lote = "12";
  provedor->Emite();
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  const auto p = Pedidos().back();
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(p["operacao"], "RecepcionarLoteRps");
  EXPECT_EQ(p["caminho"], "/nfse/rest/hm2/lote?sys=TRB");
  EXPECT_EQ(p["assinado"], true) << p["erro_assinatura"];
  const auto corpo = nlohmann::json::parse(std::string(p["corpo"]));
  ASSERT_EQ(corpo.size(), 1u);
  const std::string xml = corpo.at("xml");
  EXPECT_EQ(xml.find_first_of("\r\n"), std::string::npos);
  EXPECT_EQ(xml.find("<EnviarLoteRpsEnvio xmlns=\"http://www.abrasf.org.br/nfse.xsd\">"), 0u) << xml.substr(0, 200);
  EXPECT_NE(xml.find("versao=\"2.03\""), std::string::npos);
  EXPECT_NE(xml.find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos);
  EXPECT_NE(std::string(p["corpo"]).find("\\\"2.03\\\""), std::string::npos);

  // "idDPS" empty: "idDps" is taken.
  EXPECT_EQ(e.IdNota, "DPS355030821122233300018100001000000000000701");
  EXPECT_EQ(e.Link, "35503082211222333000181000000000007726120100000001");
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn", e.Data), "2026-12-29 09:30");
  ASSERT_EQ(e.Alertas().Count(), 1);
  EXPECT_EQ(e.Alertas()[0]->Codigo, "A10");
  EXPECT_EQ(e.Alertas()[0]->Descricao, "Lote recebido com aviso");
  EXPECT_EQ(e.Alertas()[0]->Correcao, "confira");
}

// The query by RPS is the small object of the RPS number; the note the
// answer carries packed is unpacked and kept on the note of its DPS.
TEST_F(HM2, ConsultaPorRpsDesempacotaANota) {
  TNFSe& nota = nfse.NotasFiscais().New().NFSe();
  PreencherRpsComponente(nota, "701");
  TNFSeConsultaNFSeporRpsResponse& rps = nfse.WebService().ConsultaNFSeporRps;
  rps.NumRPS = "701";
  rps.Serie = "A1";
  rps.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(rps.Sucesso) << ErrosDaRespostaNFSe(rps);
  const auto p = Pedidos().back();
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(nlohmann::json::parse(std::string(p["corpo"])), (nlohmann::json{{"numeroRPS", "701"}}));
  EXPECT_EQ(rps.IdNota, "DPS355030821122233300018100001000000000000701");
  EXPECT_EQ(rps.NumeroNota, "77");
  EXPECT_NE(nfse.NotasFiscais().Items(0).XmlNfse.find("<nNFSe>77</nNFSe>"), std::string::npos);

  // No number: nothing is sent.
  const size_t antes = Pedidos().size();
  rps.Clear();
  rps.NumRPS = "";
  provedor->ConsultaNFSeporRps();
  ASSERT_EQ(rps.Erros().Count(), 1);
  EXPECT_EQ(rps.Erros()[0]->Codigo, "X102");
  EXPECT_EQ(Pedidos().size(), antes);
}

// The cancellation object with number, reason and code in that order of
// checks; the caller's text arrives as JSON text, whatever it holds.
TEST_F(HM2, CancelamentoEmJsonComOsTextosDoChamador) {
  const std::string motivo = "Nota \"errada\" & <dup>\\fim";
  TNFSeCancelaNFSeResponse& canc = Cancelar("345", "2", motivo);
  ASSERT_TRUE(canc.Sucesso) << ErrosDaRespostaNFSe(canc);
  const auto p = Pedidos().back();
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(p["caminho"], "/nfse/rest/hm2/cancelar?sys=TRB");
  EXPECT_EQ(nlohmann::json::parse(std::string(p["corpo"])),
            (nlohmann::json{{"numeronotacancelamento", "345"}, {"motivocancelamento", motivo},
                            {"descricaocancelamento", "2"}}));

  const struct {
    const char* numero;
    const char* codigo;
    const char* motivo;
    const char* erro;
  } casos[] = {
      {"", "", "", "X108"},
      // Without reason only X110, though the code is missing too.
      {"345", "", "", "X110"},
      {"345", "", "Erro", "X109"},
  };
  const size_t antes = Pedidos().size();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.erro);
    TNFSeCancelaNFSeResponse& r = Cancelar(c.numero, c.codigo, c.motivo);
    EXPECT_FALSE(r.Sucesso);
    ASSERT_EQ(r.Erros().Count(), 1) << ErrosDaRespostaNFSe(r);
    EXPECT_EQ(r.Erros()[0]->Codigo, c.erro);
  }
  EXPECT_EQ(Pedidos().size(), antes);
}

// The message lists: "erros" items in order, then "erro", the unaccented
// members when the accented ones are empty; an alert with nothing adds
// nothing.
TEST_F(HM2, ListasDeMensagensDaResposta) {
  Falhar("CancelarNfse", "resposta", "CancelarNfse-erros");
  TNFSeCancelaNFSeResponse& canc = Cancelar("345", "2", "Erro");
  EXPECT_FALSE(canc.Sucesso);
  ASSERT_EQ(canc.Erros().Count(), 4) << ErrosDaRespostaNFSe(canc);
  const char* codigos[] = {"E1", "E2", "E3", "E4"};
  const char* textos[] = {"Nota inexistente", "Motivo curto", "Sem acento", "Fora do prazo"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(canc.Erros()[i]->Codigo, codigos[i]);
    EXPECT_EQ(canc.Erros()[i]->Descricao, textos[i]);
  }
  EXPECT_EQ(canc.Erros()[0]->Correcao, "confira o numero");
  EXPECT_EQ(canc.Alertas().Count(), 0);
}

// What is no JSON answer: a page or a text line is one error "E9999" with
// that text; nothing or a JSON array, "X999".
TEST_F(HM2, RespostasQueNaoSaoOJsonEsperado) {
  const struct {
    const char* modo;
    const char* arquivo;
    const char* codigo;
    const char* trecho;
  } casos[] = {
      {"texto", "", "E9999", ""},
      {"html", "", "E9999", "<html"},
      {"vazio", "", "X999", "Erro de Conexão: "},
      {"resposta", "Lista", "X999", "Erro de Conexão: "},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.modo);
    Falhar("CancelarNfse", c.modo, c.arquivo);
    TNFSeCancelaNFSeResponse& canc = Cancelar("345", "2", "Erro");
    EXPECT_FALSE(canc.Sucesso);
    ASSERT_GE(canc.Erros().Count(), 1);
    EXPECT_EQ(canc.Erros()[0]->Codigo, c.codigo) << ErrosDaRespostaNFSe(canc);
    EXPECT_NE(canc.Erros()[0]->Descricao.find(c.trecho), std::string::npos) << canc.Erros()[0]->Descricao;
  }
}

// The services-rendered query: the service code and the period as days.
TEST_F(HM2, ConsultaDeServicosPrestados) {
  TNFSeConsultaNFSeResponse& q = nfse.WebService().ConsultaNFSe;
  q.InfConsultaNFSe().tpConsulta = TtpConsulta::tcServicoPrestado;
  q.InfConsultaNFSe().DataInicial = vero::rtl::EncodeDate(2026, 12, 1);
  q.InfConsultaNFSe().DataFinal = vero::rtl::EncodeDate(2026, 12, 31);
  q.InfConsultaNFSe().CodServ = "";
  provedor->ConsultaNFSe();
  ASSERT_EQ(q.Erros().Count(), 1);
  EXPECT_EQ(q.Erros()[0]->Codigo, "X123");
  EXPECT_TRUE(Pedidos().empty());

  q.Erros().Clear();
  q.InfConsultaNFSe().CodServ = "01.07";
  provedor->ConsultaNFSe();
  ASSERT_TRUE(q.Sucesso) << ErrosDaRespostaNFSe(q);
  const auto p = Pedidos().back();
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(nlohmann::json::parse(std::string(p["corpo"])),
            (nlohmann::json{{"itemlistaservico", "01.07"}, {"datainicial", "2026-12-01"}, {"datafinal", "2026-12-31"}}));
}

}  // namespace
}  // namespace vero::documents::nfse::testes
