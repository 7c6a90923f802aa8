// The ISSMap provider through the factory against the stand-in's REST
// route (testsupport/sefaz/nfse_rest.py, row "issmap"): the paths of the
// city's code, the RPS and the cancellation as XML whose fields base64 and
// "openssl enc -d -nopad" in ECB mode decipher under the zero-filled
// authorization key, the queries as GETs of path segments, every reply
// read for its code alone.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/ISSMap/ISSMapProvider.h"
#include "documents/tests/nfse/ComponenteNFSeTeste.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

const std::string kChaveAutoriz = "segredo-issmap";  // 14 bytes: AES-128
const std::string kChaveAcesso = "ACESSO&<2024";
const std::string kCaminhoCnpj = "11.222.333%2F0001-81";

std::string Hex(const std::string& bytes) {
  static const char d[] = "0123456789abcdef";
  std::string r;
  for (unsigned char c : bytes) {
    r += d[c >> 4];
    r += d[c & 15];
  }
  return r;
}

// The plain block of one Base64 field, deciphered by the tools under the
// key completed as AES wants it.
std::string Decifrar(const std::string& base64, std::string chave) {
  if (chave.size() > 32) chave.resize(32);
  const int bits = chave.size() <= 16 ? 128 : chave.size() <= 24 ? 192 : 256;
  chave.resize(static_cast<size_t>(bits / 8), '\0');
  vero::testsupport::TToolSandbox box("nfse-issmap-prov");
  box.Write("b64.txt", base64 + "\n");
  const auto r = box.Run("base64 -d b64.txt | openssl enc -d -aes-" + std::to_string(bits) + "-ecb -nopad -K " +
                         Hex(chave));
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(r.output.size(), 16u) << base64;
  return r.output;
}

// The block a plain text must make: its first 16 bytes, zero-filled.
std::string Bloco(std::string texto) {
  texto.resize(16, '\0');
  return texto;
}

// The text of the first element of that name in a flat message.
std::string Conteudo(const std::string& xml, const std::string& tag) {
  const size_t a = xml.find("<" + tag + ">");
  const size_t f = xml.find("</" + tag + ">");
  if (a == std::string::npos || f == std::string::npos) return "(nenhum)";
  return xml.substr(a + tag.size() + 2, f - a - tag.size() - 2);
}

class ISSMapProvedor : public ::testing::Test {
 protected:
  void SetUp() override { Preparar(false); }

  void Preparar(bool homologacao) {
    servidor.Reiniciar();
    pastaServidor = servidor.Pasta().string();
    for (const char* arq : {"nfse_rest.jsonl", "nfse_rest_falhas.json"}) std::filesystem::remove(pastaServidor + "/" + arq);
    // It presents no client certificate.
    const std::string base =
        "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) + "/nfse/rest/issmap";
    std::ofstream ini(pasta.Path("servicos.ini"));
    ini << "[3000001]\nNome=Cidade Teste\nUF=SP\nProvedor=ISSMap\nVersao=1.00\nParams=CodigoCidade:123\n";
    for (const char* amb : {"Pro", "Hom"}) ini << amb << "Recepcionar=" << base << "\n";
    ini.close();
    PrepararComponenteNFSe(nfse, pasta.Path("servicos.ini"), pasta.Path("notas"), servidor.ArquivoAC(), homologacao);
    auto& e = nfse.Configuracoes().Geral().Emitente();
    e.WSChaveAutoriz = kChaveAutoriz;
    e.WSChaveAcesso = kChaveAcesso;
    e.WSSenha = "senha\"1";
    nfse.Configuracoes().Geral().SetCodigoMunicipio(3000001);
    nfse.CriarProvedor();
    provedor = dynamic_cast<TVozuNFSeProviderISSMap*>(nfse.Provider());
    ASSERT_NE(provedor, nullptr);
  }

  void Responder(const std::string& operacao, const std::string& modo, const std::string& arquivo = "") {
    nlohmann::json f = {{"modo", modo}};
    if (!arquivo.empty()) f["arquivo"] = arquivo;
    std::ofstream(pastaServidor + "/nfse_rest_falhas.json") << nlohmann::json{{operacao, f}}.dump();
  }

  TNFSeEmiteResponse& Emitir(int quantas = 1) {
    nfse.NotasFiscais().Clear();
    for (int i = 0; i < quantas; ++i) PreencherRpsComponente(nfse.NotasFiscais().New().NFSe(), std::to_string(701 + i));
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    e.Clear();
    e.ModoEnvio = TmodoEnvio::meAutomatico;
    e.Lote = "1";
    provedor->Emite();
    return e;
  }
  TNFSeCancelaNFSeResponse& Cancelar(int rps, const std::string& tomador, const std::string& motivo) {
    TNFSeCancelaNFSeResponse& c = nfse.WebService().CancelaNFSe;
    c.Clear();
    c.InfCancelamento().NumeroNFSe = "57";
    c.InfCancelamento().NumeroRps = rps;
    c.InfCancelamento().CNPJCPFTomador = tomador;
    c.InfCancelamento().MotCancelamento = motivo;
    provedor->CancelaNFSe();
    return c;
  }
  TNFSeConsultaNFSeporRpsResponse& ConsultarRps(const std::string& rps, const std::string& tomador) {
    TNFSeConsultaNFSeporRpsResponse& r = nfse.WebService().ConsultaNFSeporRps;
    r.Clear();
    r.NumeroRps = rps;
    r.InfConsultaNFSe()->CNPJTomador = tomador;
    provedor->ConsultaNFSeporRps();
    return r;
  }

  std::vector<nlohmann::json> Pedidos() const {
    std::vector<nlohmann::json> r;
    std::ifstream f(pastaServidor + "/nfse_rest.jsonl");
    for (std::string linha; std::getline(f, linha);)
      if (!linha.empty()) r.push_back(nlohmann::json::parse(linha));
    return r;
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-nfse-issmap"};
  std::string pastaServidor;
  TVozuNFSeX nfse;
  TVozuNFSeProviderISSMap* provedor = nullptr;
};

TEST_F(ISSMapProvedor, ConfiguracaoETabelaDeCodigos) {
  const TConfigGeral& g = provedor->GetConfigGeral();
  EXPECT_FALSE(g.UseCertificateHTTP);
  EXPECT_EQ(g.ModoEnvio, TmodoEnvio::meUnitario);
  EXPECT_EQ(g.MaxRpsUnitario, 1);
  EXPECT_FALSE(g.ConsultarNFSeAposCancelar);
  EXPECT_TRUE(g.Autenticacao.RequerLoginSenha && g.Autenticacao.RequerChaveAcesso &&
              g.Autenticacao.RequerChaveAutorizacao);
  EXPECT_FALSE(g.Autenticacao.RequerCertificado);
  EXPECT_TRUE(g.ServicosDisponibilizados.ConsultarLinkNfse && g.ServicosDisponibilizados.CancelarNfse);
  EXPECT_FALSE(g.ServicosDisponibilizados.ConsultarNfse);
  EXPECT_FALSE(provedor->GetConfigSchemas().Validar);
  EXPECT_EQ(provedor->CodigoCidade(), "123");
  const std::pair<int, const char*> casos[] = {
      {100, "Processo concluído com sucesso"},
      {206, "RPS Inválida (Não encontrou a RPS)"},
      {221, "Erro na validação do campo Número da RPS"},
      {234, "Erro na validação do campo Valor do ISS"},
      {245, "Erro na validação do campo de Inscrição Municipal do Prestador"},
      {255, "Erro na validação do campo Inscrição Municipal do Tomador"},
      {271, "Erro de validação na porcentagem do campo porcentagemPIS"},
      {286, "Erro de validação no valor do campo valorOutros"},
      {299, "Sua cidade não possui emissão de RPS"},
      {211, "Código de erro não catalogado"},
      {0, "Código de erro não catalogado"},
  };
  for (const auto& [codigo, texto] : casos) EXPECT_EQ(CodigoErroDescricaoISSMap(codigo), texto) << codigo;
}

// One record posted to the city's path of the environment: its fields
// enciphered, the access key in clear; the code 100 an alert of a run
// that succeeds.
TEST_F(ISSMapProvedor, EmissaoNoCaminhoDoAmbienteComOsCamposCifrados) {
  for (const bool homologacao : {false, true}) {
    SCOPED_TRACE(homologacao);
    Preparar(homologacao);
    TNFSeEmiteResponse& e = Emitir();
    ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
    ASSERT_EQ(e.Alertas().Count(), 1);
    EXPECT_EQ(e.Alertas()[0]->Codigo, "100");
    EXPECT_EQ(e.Alertas()[0]->Descricao, "Processo concluído com sucesso");
    const auto p = Pedidos().back();
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    EXPECT_EQ(p["operacao"], homologacao ? "EnviarTeste" : "Enviar");
    EXPECT_EQ(p["metodo"], "POST");
    EXPECT_EQ(p["tipo"], "application/xml");
    const std::string corpo = p["corpo"];
    // The record as written, its declaration kept.
    EXPECT_EQ(corpo.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?><rps>", 0), 0u) << corpo;
    EXPECT_EQ(corpo.find('\n'), std::string::npos);
    EXPECT_EQ(Conteudo(corpo, "Key"), "ACESSO&amp;&lt;2024");
    EXPECT_EQ(Decifrar(Conteudo(corpo, "numeroRPS"), kChaveAutoriz), Bloco("701"));
    EXPECT_EQ(Decifrar(Conteudo(corpo, "cpfCnpjTomador"), kChaveAutoriz), Bloco("44555666000199"));
  }
  // Only the unit maximum: two notes are refused, nothing sent.
  const size_t antes = Pedidos().size();
  TNFSeEmiteResponse& e = Emitir(2);
  ASSERT_EQ(e.Erros().Count(), 1);
  EXPECT_EQ(e.Erros()[0]->Codigo, "X003");
  EXPECT_EQ(e.Erros()[0]->Descricao, "Conjunto de DPS transmitidos (máximo de 1 DPS) excedido. Quantidade atual: 2");
  EXPECT_EQ(Pedidos().size(), antes);
}

// The queries: GETs of path segments, each value percent-encoded, no body.
TEST_F(ISSMapProvedor, ConsultasSaoCaminhosSemCorpo) {
  EXPECT_EQ(ConsultarRps("", "44555666000199").Erros()[0]->Codigo, "X102");
  TNFSeConsultaNFSeporRpsResponse& semTomador = ConsultarRps("15", "");
  ASSERT_EQ(semTomador.Erros().Count(), 1);
  EXPECT_EQ(semTomador.Erros()[0]->Descricao, "CNPJ do Tomador não informado.");
  TNFSeConsultaLinkNFSeResponse& link = nfse.WebService().ConsultaLinkNFSe;
  link.Clear();
  provedor->ConsultaLinkNFSe();
  ASSERT_EQ(link.Erros().Count(), 1);
  EXPECT_EQ(link.Erros()[0]->Codigo, "X102");
  EXPECT_TRUE(Pedidos().empty());

  TNFSeConsultaNFSeporRpsResponse& r = ConsultarRps("15", "44555666000199");
  EXPECT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
  auto p = Pedidos().back();
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(p["caminho"], "/nfse/rest/issmap/consulta/123/" + kCaminhoCnpj + "/44555666000199/15");
  EXPECT_EQ(p["metodo"], "GET");
  EXPECT_EQ(p["corpo"], "");
  // Nothing of the reply reaches the notes.
  EXPECT_EQ(nfse.NotasFiscais().Count(), 0);

  link.Clear();
  link.InfConsultaLinkNFSe().NumeroRps = 15;
  provedor->ConsultaLinkNFSe();
  EXPECT_TRUE(link.Sucesso) << ErrosDaRespostaNFSe(link);
  p = Pedidos().back();
  EXPECT_EQ(p["operacao"], "QRCode");
  EXPECT_EQ(p["caminho"], "/nfse/rest/issmap/QRCode/123/" + kCaminhoCnpj + "/15");
  EXPECT_EQ(p["corpo"], "");
}

// The cancellation letter: each field one block under the key (AES-128 and
// AES-192 by its length), a long reason its first 16 bytes only, the
// access key in clear and escaped, an empty password an empty element.
TEST_F(ISSMapProvedor, CartaDeCancelamentoCifradaPelaChave) {
  EXPECT_EQ(Cancelar(0, "", "").Erros()[0]->Codigo, "X102");
  EXPECT_EQ(Cancelar(15, "", "").Erros()[0]->Codigo, "X127");
  EXPECT_EQ(Cancelar(15, "44555666000199", "").Erros()[0]->Codigo, "X110");
  EXPECT_TRUE(Pedidos().empty());

  const std::string motivo = "Valor \"errado\" & <digitado> na nota";
  for (const std::string& chave : {kChaveAutoriz, std::string("chave-de-vinte-bytes")}) {
    SCOPED_TRACE(chave);
    nfse.Configuracoes().Geral().Emitente().WSChaveAutoriz = chave;
    TNFSeCancelaNFSeResponse& c = Cancelar(15, "44555666000199", motivo);
    EXPECT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c);
    const auto p = Pedidos().back();
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    EXPECT_EQ(p["operacao"], "Cancela");
    const std::string corpo = p["corpo"];
    EXPECT_EQ(corpo.rfind("<cartaCancelamento><cpf_cnpj_pre>", 0), 0u) << corpo;
    EXPECT_EQ(Decifrar(Conteudo(corpo, "cpf_cnpj_pre"), chave), Bloco("11.222.333/0001-"));
    EXPECT_EQ(Decifrar(Conteudo(corpo, "cpf_cnpj_tom"), chave), Bloco("44555666000199"));
    EXPECT_EQ(Conteudo(corpo, "Key"), "ACESSO&amp;&lt;2024");
    const std::string cifrado = Conteudo(corpo, "motivoCancelamento");
    EXPECT_EQ(cifrado.size(), 24u);
    EXPECT_EQ(Decifrar(cifrado, chave), motivo.substr(0, 16));
    EXPECT_EQ(Decifrar(Conteudo(corpo, "num_RPS"), chave), Bloco("15"));
    EXPECT_EQ(Decifrar(Conteudo(corpo, "pass"), chave), Bloco("senha\"1"));
  }
  nfse.Configuracoes().Geral().Emitente().WSSenha.clear();
  Cancelar(15, "44555666000199", motivo);
  EXPECT_EQ(Conteudo(Pedidos().back()["corpo"], "pass"), "");
}

// The reply's code: 206 and an unknown one are errors with the table's
// text, a reply without a code too (a page under a failing status besides
// its status's error); a plain-text or an empty reply a connection
// failure.
TEST_F(ISSMapProvedor, CodigoDaRespostaDescritoPelaTabela) {
  const struct {
    const char* Modo;
    const char* Arquivo;
    const char* Codigo;
    const char* Descricao;  // its start
  } casos[] = {
      {"resposta", "Erro206", "206", "RPS Inválida (Não encontrou a RPS)"},
      {"resposta", "Erro777", "777", "Código de erro não catalogado"},
      {"resposta", "SemCodigo", "", "Código de erro não catalogado"},
      {"html", "", "", "Código de erro não catalogado"},
      {"texto", "", "X999", "Erro de Conexão: "},
      {"vazio", "", "X999", "Erro de Conexão: "},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.Modo) + " " + c.Arquivo);
    Responder("Cancela", c.Modo, c.Arquivo);
    TNFSeCancelaNFSeResponse& r = Cancelar(15, "44555666000199", "motivo");
    EXPECT_FALSE(r.Sucesso);
    ASSERT_EQ(r.Erros().Count(), std::string(c.Modo) == "html" ? 2 : 1) << ErrosDaRespostaNFSe(r);
    EXPECT_EQ(r.Erros()[0]->Codigo, c.Codigo);
    EXPECT_EQ(r.Erros()[0]->Descricao.rfind(c.Descricao, 0), 0u) << r.Erros()[0]->Descricao;
    EXPECT_EQ(r.Alertas().Count(), 0);
  }
}

// With saving on, no saved file holds the access key or the password.
TEST_F(ISSMapProvedor, SalvosSemAChaveDeAcesso) {
  auto& conf = nfse.Configuracoes();
  conf.WebServices().SetSalvar(true);
  conf.Arquivos().SetSalvar(true);
  conf.Arquivos().SetPathSalvar(pasta.Path("salvos"));
  ASSERT_TRUE(Emitir().Sucesso);
  ASSERT_TRUE(Cancelar(15, "44555666000199", "motivo").Sucesso);
  std::string salvos;
  for (const auto& f : std::filesystem::recursive_directory_iterator(pasta.Path("salvos")))
    if (f.is_regular_file()) {
      std::ifstream in(f.path(), std::ios::binary);
      std::stringstream t;
      t << in.rdbuf();
      salvos += f.path().filename().string() + ":\n" + t.str() + "\n";
    }
  EXPECT_NE(salvos.find("cartaCancelamento"), std::string::npos) << salvos;
  EXPECT_EQ(salvos.find("ACESSO"), std::string::npos) << salvos;
}

}  // namespace
}  // namespace vero::documents::nfse::testes
