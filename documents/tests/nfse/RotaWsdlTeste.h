#pragma once
// A provider made by the component's factory for a made-up city whose
// services point at a row of the stand-in's WSDL-driven route (which
// refuses a wrong action, body element or wrapper, judges every message
// with xmllint and its signatures with xmlsec1): the services INI, the
// provider's schemas copied where the provider reads them, saving on with
// the four secrets set, the route's log and faults.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/VozuNFSeXProvider.h"
#include "documents/tests/nfse/ComponenteNFSeTeste.h"
#include "testsupport/PedidosGravados.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {

// The secrets set on the issuer: a stem no message holds otherwise, then a
// quote, "&" and "<".
inline constexpr const char* kSenhaTeste = "SenhaQ9\"&<";
inline constexpr const char* kChaveAcessoTeste = "AcessoQ8\"&<";
inline constexpr const char* kChaveAutorizTeste = "AutorizQ7\"&<";
inline constexpr const char* kFraseTeste = "FraseQ6\"&<";

struct TCidadeRota {
  std::string Provedor = {};        // its name in the services INI
  std::string Versao = "1.00";
  std::string Rota = {};            // the ROTAS row
  std::string RotaProducao = {};    // production's own row, where it has one
  std::string LinhasProvedor = {};  // more lines of the provider's section
  std::string LinhasCidade = {};    // more lines of the city's section
  std::string Esquemas = {};        // a folder under testdata/ copied as the schemas
  std::string Endereco = {};        // another address than the row's (the echo route)
  // An ABRASF schema of testdata/ ("nfse_v2_02.xsd") copied, with the
  // signature schema, as the provider's "nfse.xsd".
  std::string EsquemaABRASF = {};
  bool SemCertificado = false;  // the row on the port that asks for no client certificate
};

inline const std::string kEsquemasABRASF =
    std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/ABRASF/";

class TRotaWsdlTeste : public ::testing::Test {
 protected:
  void Preparar(const TCidadeRota& ACidade, bool AHomologacao = false) {
    servidor.Reiniciar();
    std::filesystem::remove(servidor.Pasta() / "nfse_wsdl.jsonl");
    std::filesystem::remove(servidor.Pasta() / "nfse_wsdl_falhas.json");
    const auto url = [&](const std::string& ARota) {
      return ACidade.SemCertificado ? "https://127.0.0.1:" + std::to_string(servidor.PortaCertificadoOpcional()) +
                                          "/nfse/wsdl/" + ARota
                                    : servidor.URLNFSe("wsdl/" + ARota);
    };
    std::ofstream ini(pasta.Path("servicos.ini"));
    ini << "[" << ACidade.Provedor << "]\n"
        << ACidade.LinhasProvedor << "[3000001]\nNome=Cidade Teste\nUF=PR\nProvedor=" << ACidade.Provedor
        << "\nVersao=" << ACidade.Versao << "\nProRecepcionar="
        << (!ACidade.Endereco.empty()      ? ACidade.Endereco
            : ACidade.RotaProducao.empty() ? url(ACidade.Rota)
                                           : url(ACidade.RotaProducao))
        << "\nHomRecepcionar=" << url(ACidade.Rota + "/hom") << "\n"
        << ACidade.LinhasCidade;
    ini.close();
    auto& conf = nfse.Configuracoes();
    PrepararComponenteNFSe(nfse, pasta.Path("servicos.ini"), pasta.Path("notas"), servidor.ArquivoAC(), AHomologacao);
    if (!ACidade.Esquemas.empty()) {
      const std::string destino = pasta.Path("Schemas/" + ACidade.Provedor + "/" + ACidade.Versao);
      std::filesystem::create_directories(destino);
      for (const auto& e : std::filesystem::directory_iterator(std::string(VERO_TESTDATA_DIR) + "/" + ACidade.Esquemas))
        std::filesystem::copy_file(e.path(), destino + "/" + e.path().filename().string(),
                                   std::filesystem::copy_options::overwrite_existing);
      conf.Arquivos().SetPathSchemas(pasta.Path("Schemas") + "/");
    }
    if (!ACidade.EsquemaABRASF.empty()) {
      const std::string destino = pasta.Path("Schemas/" + ACidade.Provedor + "/" + ACidade.Versao);
      std::filesystem::create_directories(destino);
      for (const auto& [de, para] : {std::pair{ACidade.EsquemaABRASF, std::string("nfse.xsd")},
                                     std::pair{std::string("xmldsig-core-schema20020212.xsd"),
                                               std::string("xmldsig-core-schema20020212.xsd")}})
        std::filesystem::copy_file(kEsquemasABRASF + de, destino + "/" + para,
                                   std::filesystem::copy_options::overwrite_existing);
      conf.Arquivos().SetPathSchemas(pasta.Path("Schemas") + "/");
    }
    conf.WebServices().SetSalvar(true);
    conf.Arquivos().SetSalvar(true);
    conf.Arquivos().SetPathSalvar(pasta.Path("salvos"));
    auto& e = conf.Geral().Emitente();
    e.WSUser = "usuario";
    e.WSSenha = kSenhaTeste;
    e.WSChaveAcesso = kChaveAcessoTeste;
    e.WSChaveAutoriz = kChaveAutorizTeste;
    e.WSFraseSecr = kFraseTeste;
    // Read and made again: a test may prepare one city after another.
    conf.WebServices().LerParams();
    nfse.RecarregarIniServicos();
    conf.Geral().SetCodigoMunicipio(3000001);
    nfse.CriarProvedor();
    provedor = dynamic_cast<TVozuNFSeXProvider*>(nfse.Provider());
    ASSERT_NE(provedor, nullptr);
  }
  void Notas(std::initializer_list<const char*> rps) {
    nfse.NotasFiscais().Clear();
    for (const char* n : rps) PreencherRpsComponente(nfse.NotasFiscais().New().NFSe(), n);
  }
  std::vector<nlohmann::json> Pedidos() const {
    return vero::testsupport::LerPedidosGravados(servidor.Pasta() / "nfse_wsdl.jsonl");
  }
  void Falhar(const std::string& AOperacao, const std::string& AModo) {
    std::ofstream(servidor.Pasta() / "nfse_wsdl_falhas.json")
        << nlohmann::json{{AOperacao, {{"modo", AModo}}}}.dump();
  }
  // Every file saved, concatenated.
  std::string Salvos() const {
    std::string tudo;
    if (!std::filesystem::exists(pasta.Path("salvos"))) return tudo;
    for (const auto& e : std::filesystem::recursive_directory_iterator(pasta.Path("salvos")))
      if (e.is_regular_file()) {
        std::ifstream f(e.path(), std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        tudo += e.path().filename().string() + ":\n" + s.str() + "\n";
      }
    return tudo;
  }
  // No secret in any saved file, raw or escaped (its stem is enough).
  void ConferirSegredosMascarados() const {
    const std::string salvos = Salvos();
    EXPECT_FALSE(salvos.empty());
    for (const char* s : {"SenhaQ9", "AcessoQ8", "AutorizQ7", "FraseQ6"})
      EXPECT_EQ(salvos.find(s), std::string::npos) << s << "\n" << salvos.substr(0, 4000);
  }

  // The six ABRASF 1.00 operations the abrasf100 answers serve, in turn:
  // the batch (its protocol), its situation and notes, RPS 10 (note 201),
  // note 201 by number and its cancellation; the first that fails names
  // itself.
  ::testing::AssertionResult SeisOperacoesABRASF100() {
    TWebServices& ws = nfse.WebService();
    ws.Emite.Lote = "12";
    provedor->Emite();
    if (!ws.Emite.Sucesso) return ::testing::AssertionFailure() << ErrosDaRespostaNFSe(ws.Emite);
    if (ws.Emite.Protocolo != "100202612290001")
      return ::testing::AssertionFailure() << "protocol " << ws.Emite.Protocolo;
    ws.ConsultaSituacao.Protocolo = ws.Emite.Protocolo;
    provedor->ConsultaSituacao();
    if (!ws.ConsultaSituacao.Sucesso)
      return ::testing::AssertionFailure() << ErrosDaRespostaNFSe(ws.ConsultaSituacao);
    ws.ConsultaLoteRps.Protocolo = ws.Emite.Protocolo;
    provedor->ConsultaLoteRps();
    if (!ws.ConsultaLoteRps.Sucesso)
      return ::testing::AssertionFailure() << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
    ws.ConsultaNFSeporRps.NumRPS = "10";
    ws.ConsultaNFSeporRps.Serie = "A1";
    provedor->ConsultaNFSeporRps();
    if (!ws.ConsultaNFSeporRps.Sucesso)
      return ::testing::AssertionFailure() << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
    if (ws.ConsultaNFSeporRps.NumeroNota != "201")
      return ::testing::AssertionFailure() << "note " << ws.ConsultaNFSeporRps.NumeroNota;
    ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
    ws.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "201";
    provedor->ConsultaNFSe();
    if (!ws.ConsultaNFSe.Sucesso) return ::testing::AssertionFailure() << ErrosDaRespostaNFSe(ws.ConsultaNFSe);
    ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "201";
    ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
    provedor->CancelaNFSe();
    if (!ws.CancelaNFSe.Sucesso)
      return ::testing::AssertionFailure() << ErrosDaRespostaNFSe(ws.CancelaNFSe);
    return ::testing::AssertionSuccess();
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-nfse-rota"};
  TVozuNFSeX nfse;
  TVozuNFSeXProvider* provedor = nullptr;
};

// A request of the route's log: the operation it was taken for, served
// (no refusal), every unwrapped part valid by its schema.
inline void ConferirPedido(const nlohmann::json& p, const std::string& AOperacao, bool AAssinado) {
  SCOPED_TRACE(AOperacao);
  EXPECT_EQ(p.value("operacao", ""), AOperacao);
  EXPECT_EQ(p.value("recusa", "?"), "") << p.dump();
  ASSERT_TRUE(p.contains("partes"));
  bool algumAssinado = false;
  for (const auto& parte : p["partes"]) {
    EXPECT_NE(parte["valido"], false) << parte.value("nome", "") << ": " << parte["erro_xsd"] << "\n" << parte["xml"];
    EXPECT_NE(parte["assinado"], false) << parte["erro_assinatura"];
    if (parte["assinado"] == true) algumAssinado = true;
  }
  EXPECT_EQ(algumAssinado, AAssinado) << p.dump();
}

// The text of the first element of that local name in a message, read by
// xmllint: what a receiver that parses the message takes from the field
// ("(ilegível)" when the text does not parse).
inline std::string TextoLidoPorXmllint(const std::string& AXml, const std::string& ANome) {
  vero::testsupport::TToolSandbox dir("nfse-texto-lido");
  dir.Write("m.xml", AXml);
  const auto r = dir.Run("xmllint --xpath \"string(//*[local-name()='" + ANome + "'])\" m.xml");
  if (r.exitCode != 0) return "(ilegível)";
  std::string s = r.output;
  if (!s.empty() && s.back() == '\n') s.pop_back();
  return s;
}

}  // namespace vero::documents::nfse::testes
