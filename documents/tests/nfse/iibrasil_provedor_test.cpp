// The iiBrasil provider through the factory against the stand-in's
// WSDL-driven route with Limeira's WSDL (row "iibrasil"): one RPS at a time,
// the integrity digest at the end of four messages (recomputed here with
// openssl), the unit emission and the query by RPS read from
// "InformacoesNfse".

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/iiBrasil/iiBrasilProvider.h"
#include "documents/tests/nfse/ComponenteNFSeTeste.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

const std::string kChave = "chave-iibrasil-01";

class IIBrasil : public ::testing::Test {
 protected:
  void SetUp() override {
    servidor.Reiniciar();
    pastaServidor = servidor.Pasta().string();
    for (const char* arq : {"nfse_wsdl.jsonl", "nfse_wsdl_falhas.json"}) std::filesystem::remove(pastaServidor + "/" + arq);
    // It presents no client certificate.
    std::ofstream ini(pasta.Path("servicos.ini"));
    ini << "[3526902]\nNome=Limeira\nUF=SP\nProvedor=iiBrasil\nVersao=2.04\nHomRecepcionar=https://127.0.0.1:"
        << servidor.PortaCertificadoOpcional() << "/nfse/wsdl/iibrasil\n";
    ini.close();
    PrepararComponenteNFSe(nfse, pasta.Path("servicos.ini"), pasta.Path("notas"), servidor.ArquivoAC(), true);
    nfse.Configuracoes().Geral().Emitente().WSChaveAcesso = kChave;
    nfse.Configuracoes().Geral().SetCodigoMunicipio(3526902);
    provedor = dynamic_cast<TVozuNFSeXProvider*>(nfse.Provider());
    ASSERT_NE(dynamic_cast<TVozuNFSeProvideriiBrasil204*>(provedor), nullptr);
    // No schema here takes its "Integridade".
    provedor->GetConfigSchemas().Validar = false;
  }

  std::vector<nlohmann::json> Pedidos() const {
    std::vector<nlohmann::json> r;
    std::ifstream f(pastaServidor + "/nfse_wsdl.jsonl");
    for (std::string linha; std::getline(f, linha);)
      if (!linha.empty()) r.push_back(nlohmann::json::parse(linha));
    return r;
  }

  // The message's integrity element checked against openssl's SHA-512 of
  // the root's content before it (bytes 33 to 126 only) and the key.
  void ConferirIntegridade(const std::string& xml, const std::string& raiz) {
    const std::string abre = "<" + raiz;
    const size_t inicio = xml.find('>', xml.find(abre)) + 1;
    const std::string marca = "<Integridade>";
    const size_t p = xml.find(marca);
    ASSERT_NE(p, std::string::npos) << xml.substr(0, 300);
    const std::string fecha = "</Integridade></" + raiz + ">";
    ASSERT_EQ(xml.find(fecha), xml.size() - fecha.size()) << "Integridade is not the root's last child";
    const std::string digesto = xml.substr(p + marca.size(), 128);
    EXPECT_EQ(digesto.size(), 128u);
    EXPECT_TRUE(std::all_of(digesto.begin(), digesto.end(),
                            [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }))
        << digesto;
    std::string base;
    for (char c : xml.substr(inicio, p - inicio))
      if (static_cast<unsigned char>(c) >= 33 && static_cast<unsigned char>(c) <= 126) base += c;
    base += kChave;
    std::ofstream(pasta.Path("integridade.txt"), std::ios::binary) << base;
    const std::string saida = pasta.Must("openssl dgst -sha512 -r '" + pasta.Path("integridade.txt") + "'");
    EXPECT_EQ(saida.substr(0, 128), digesto);
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-nfse-iibrasil"};
  std::string pastaServidor;
  TVozuNFSeX nfse;
  TVozuNFSeXProvider* provedor = nullptr;
};

// The unit emission: one RPS in "GerarNfseEnvio" with its digest,
// the answer's number, series, code and the decoded link.
TEST_F(IIBrasil, EmissaoUnitariaComIntegridadeELinkDecodificado) {
  TNFSe& nota = nfse.NotasFiscais().New().NFSe();
  PreencherRpsComponente(nota, "701");
  nota.Servico.Discriminacao = "Diaria \"suite\" & <cafe>";
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  e.ModoEnvio = TmodoEnvio::meUnitario;
  provedor->Emite();
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  const auto p = Pedidos().back();
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  EXPECT_EQ(p["operacao"], "GerarNfse");
  EXPECT_EQ(p["soapaction"], "http://nfse.abrasf.org.br/GerarNfse");
  ASSERT_EQ(p["partes"].size(), 2u);
  // It signs nothing: its digest stands for the signature.
  EXPECT_TRUE(p["partes"][1]["assinado"].is_null()) << p["partes"][1]["assinado"];
  const std::string xml = p["partes"][1]["xml"];
  EXPECT_NE(xml.find("Diaria \"suite\" &amp; &lt;cafe&gt;"), std::string::npos);
  ConferirIntegridade(xml, "GerarNfseEnvio");
  EXPECT_EQ(e.NumeroNota, "881");
  EXPECT_EQ(e.SerieNota, "A");
  EXPECT_EQ(e.CodigoVerificacao, "XYZ9");
  EXPECT_EQ(e.Link, "https://nfse.exemplo.test/nota?numero=881&codigo=XYZ9");
}

// The query by RPS and the cancellation carry the digest too; the batch
// does not, and is read by the family's reading.
TEST_F(IIBrasil, ConsultaECancelamentoComIntegridadeOLoteSem) {
  TNFSeConsultaNFSeporRpsResponse& rps = nfse.WebService().ConsultaNFSeporRps;
  rps.NumRPS = "701";
  rps.Serie = "A1";
  rps.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  EXPECT_TRUE(rps.Sucesso) << ErrosDaRespostaNFSe(rps);
  EXPECT_EQ(rps.NumeroNota, "881");
  EXPECT_EQ(rps.CodVerificacao, "XYZ9");
  auto p = Pedidos().back();
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  ConferirIntegridade(p["partes"][1]["xml"], "ConsultarNfseRpsEnvio");

  TNFSeCancelaNFSeResponse& canc = nfse.WebService().CancelaNFSe;
  canc.InfCancelamento().NumeroNFSe = "345";
  canc.InfCancelamento().SerieNFSe = "A";
  canc.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  EXPECT_TRUE(canc.Sucesso) << ErrosDaRespostaNFSe(canc);
  p = Pedidos().back();
  EXPECT_EQ(p["recusa"], "") << p["recusa"];
  ConferirIntegridade(p["partes"][1]["xml"], "CancelarNfseEnvio");

  // The series is asked for.
  canc.Erros().Clear();
  canc.InfCancelamento().SerieNFSe = "";
  const size_t antes = Pedidos().size();
  provedor->CancelaNFSe();
  ASSERT_EQ(canc.Erros().Count(), 1);
  EXPECT_EQ(canc.Erros()[0]->Codigo, "X112");
  EXPECT_EQ(Pedidos().size(), antes);

  for (const char* n : {"702", "703"}) PreencherRpsComponente(nfse.NotasFiscais().New().NFSe(), n);
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  e.ModoEnvio = TmodoEnvio::meLoteAssincrono;
  e.Lote = "12";
  provedor->Emite();
  EXPECT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(e.Protocolo, "202612290202");
  p = Pedidos().back();
  EXPECT_EQ(p["operacao"], "RecepcionarLoteRps");
  EXPECT_EQ(std::string(p["corpo"]).find("Integridade"), std::string::npos);
}

// An alert in the unit emission's answer leaves it a success; a fault
// reads nothing.
TEST_F(IIBrasil, AlertaNaoImpedeEFalhaNaoLeNada) {
  PreencherRpsComponente(nfse.NotasFiscais().New().NFSe(), "704");
  std::ofstream(pastaServidor + "/nfse_wsdl_falhas.json") << nlohmann::json{{"GerarNfse", {{"modo", "alerta"}}}}.dump();
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  e.ModoEnvio = TmodoEnvio::meUnitario;
  provedor->Emite();
  // The fixture with an alert still has its "InformacoesNfse".
  EXPECT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  EXPECT_EQ(e.NumeroNota, "881");
  std::ofstream(pastaServidor + "/nfse_wsdl_falhas.json") << nlohmann::json{{"GerarNfse", {{"modo", "fault"}}}}.dump();
  e.Erros().Clear();
  e.NumeroNota.clear();
  provedor->Emite();
  EXPECT_FALSE(e.Sucesso);
  EXPECT_TRUE(e.NumeroNota.empty());
}

}  // namespace
}  // namespace vero::documents::nfse::testes
