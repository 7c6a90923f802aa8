// PriMax, Sam, Facundo and FGMaiss through the factory: WebFisco's messages
// and steps over their own action base (PriMax's from the city's SoapAction
// first), their 1.01 forms on WebFisco 1.01.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

// Runs four providers built on WebFisco and checks what sets them apart from it: the address in
// front of each SOAP action. PrepararCidade configures a city, TresPedidos sends an emission, an
// RPS query and a cancellation in that order, and Acoes reduces the recorded requests to their
// actions. Esperadas builds the matching list from a base address, so both sides must keep the
// same order. The other tests cover the classes chosen for each version and the request bodies.
constexpr const char* kBasePriMax = "https://www.primaxonline.com.br/issqn/wservice/";
constexpr const char* kBaseSam = "https://www.samsistemas.com.br/issqn/wservice/";
constexpr const char* kBaseFacundo = "https://www.facundo.com.br/issqn/wservice/";
// The explicit port is part of the text compared, so dropping it as redundant would break the
// match.
constexpr const char* kBaseFGMaiss = "https://www.fgmaiss.com.br:443/issqn/wservice/";

// Shared steps for these tests. PrepararCidade must come before Acoes or TresPedidos, and it may
// be called again within a test to move on to another city.
class WebFiscoOutrasBases : public TRotaWsdlTeste {
 protected:
  // At the WebFisco rows, which log every action they are sent (and
  // refuse another base's: what is read here is the action alone).
  void PrepararCidade(const std::string& AProvedor, const std::string& AVersao, bool AHomologacao,
                      const std::string& ALinhasCidade = {}) {
    // Both routes are given, so the same call serves either environment, and no client certificate
    // is set up.
    Preparar({.Provedor = AProvedor, .Versao = AVersao, .Rota = "webfiscohom", .RotaProducao = "webfisco",
              .LinhasCidade = ALinhasCidade, .SemCertificado = true},
             AHomologacao);
    nfse.Configuracoes().Geral().SetCNPJPrefeitura("46523015000135");
  }
  // The SOAP actions of an emission, an RPS query and a cancellation.
  std::vector<std::string> Acoes() {
    std::vector<std::string> acoes;
    // A request without an action yields empty text, which then shows up as a mismatch in the
    // comparison instead of an exception.
    for (const auto& p : TresPedidos()) acoes.push_back(p.value("soapaction", ""));
    return acoes;
  }
  // Returns the whole request log. The callers expect exactly three entries even after several
  // cities in one test, so they rely on the log starting empty for each city.
  std::vector<nlohmann::json> TresPedidos() {
    Notas({"15"});
    auto* item = nfse.NotasFiscais().Items(0).NFSe().Servico.ItemServico.New();
    item->ItemListaServico = "01.07";
    item->ValorUnitario = 1000;
    nfse.WebService().Emite.ModoEnvio = TmodoEnvio::meAutomatico;
    // The outcome is not checked here or below: a refused request is still logged, and each step
    // runs whether or not the one before it succeeded.
    provedor->Emite();
    nfse.WebService().ConsultaNFSeporRps.NumeroRps = "15";
    provedor->ConsultaNFSeporRps();
    TNFSeCancelaNFSeResponse& c = nfse.WebService().CancelaNFSe;
    c.InfCancelamento().NumeroNFSe = "77";
    c.InfCancelamento().MotCancelamento = "motivo";
    provedor->CancelaNFSe();
    return Pedidos();
  }
  static std::vector<std::string> Esperadas(const std::string& ABase, bool AHomologacao) {
    return {ABase + (AHomologacao ? "wsnfe_teste_homologacao.php/EnvNfe" : "wsnfeenvia.php/EnvNfe"),
            ABase + "wsnfeconsultaxml.php/ConsultaNfe", ABase + "wsnfecancela.php/CancelaNfe"};
  }
};

TEST_F(WebFiscoOutrasBases, ClassesEscritoresELeitoresPorVersao) {
  // Each row pairs a version with a test for its class. The cast would also accept a derived
  // class, so the settings and writer checked through v101 help tell the two forms apart.
  const struct {
    const char* provedor;
    const char* versao;
    std::function<bool(IVozuNFSeXProvider*)> eh;
    bool v101;
  } casos[] = {
      {"PriMax", "1.00", [](IVozuNFSeXProvider* p) { return dynamic_cast<TVozuNFSeProviderPriMax*>(p) != nullptr; },
       false},
      {"PriMax", "1.01",
       [](IVozuNFSeXProvider* p) { return dynamic_cast<TVozuNFSeProviderPriMax101*>(p) != nullptr; }, true},
      {"Sam", "1.00", [](IVozuNFSeXProvider* p) { return dynamic_cast<TVozuNFSeProviderSam*>(p) != nullptr; }, false},
      {"Sam", "1.01", [](IVozuNFSeXProvider* p) { return dynamic_cast<TVozuNFSeProviderSam101*>(p) != nullptr; },
       true},
      {"Facundo", "1.00",
       [](IVozuNFSeXProvider* p) { return dynamic_cast<TVozuNFSeProviderFacundo*>(p) != nullptr; }, false},
      {"Facundo", "1.01",
       [](IVozuNFSeXProvider* p) { return dynamic_cast<TVozuNFSeProviderFacundo101*>(p) != nullptr; }, true},
      {"FGMaiss", "1.00",
       [](IVozuNFSeXProvider* p) { return dynamic_cast<TVozuNFSeProviderFGMaiss*>(p) != nullptr; }, false},
      {"FGMaiss", "1.01",
       [](IVozuNFSeXProvider* p) { return dynamic_cast<TVozuNFSeProviderFGMaiss101*>(p) != nullptr; }, true},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(std::string(k.provedor) + " " + k.versao);
    PrepararCidade(k.provedor, k.versao, false);
    EXPECT_TRUE(k.eh(provedor));
    // WebFisco's steps and settings come with the base.
    EXPECT_NE(dynamic_cast<TVozuNFSeProviderWebFisco*>(provedor), nullptr);
    EXPECT_EQ(provedor->GetConfigGeral().ModoEnvio, TmodoEnvio::meUnitario);
    EXPECT_EQ(provedor->GetConfigGeral().Particularidades.AtendeReformaTributaria, k.v101);
    // The two forms are opposites: 1.01 supports the tax reform but not more than one service, and
    // 1.00 the reverse.
    EXPECT_EQ(provedor->GetConfigGeral().Particularidades.PermiteMaisDeUmServico, !k.v101);
    TNFSe nota;
    // The writer changes with the version, while the reader on the next line is the same for both.
    EXPECT_EQ(provedor->CriarGeradorXml(nota)->ClassName(), k.v101 ? "TNFSeW_WebFisco101" : "TNFSeW_WebFisco");
    EXPECT_EQ(provedor->CriarLeitorXml(nota)->ClassName(), "TNFSeR_WebFisco");
  }
}

// PriMax's base: the city's SoapAction of the environment as it stands,
// else its own; only the emission's path follows the environment.
TEST_F(WebFiscoOutrasBases, BaseDaPriMaxPorAmbiente) {
  const struct {
    const char* nome;
    const char* versao;
    bool homologacao;
    const char* linhas;
    std::string base;
  } casos[] = {
      {"homologacao com HomSoapAction", "1.00", true, "HomSoapAction=http://hom.cidade.example/ws/\nProSoapAction=\n",
       "http://hom.cidade.example/ws/"},
      {"producao sem ProSoapAction", "1.00", false, "HomSoapAction=http://hom.cidade.example/ws/\n", kBasePriMax},
      {"producao com ProSoapAction", "1.01", false, "ProSoapAction=http://pro.cidade.example/x-\n",
       "http://pro.cidade.example/x-"},
      {"nenhuma, homologacao", "1.00", true, "", kBasePriMax},
      {"nenhuma, producao", "1.01", false, "", kBasePriMax},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nome);
    PrepararCidade("PriMax", k.versao, k.homologacao, k.linhas);
    EXPECT_EQ(Acoes(), Esperadas(k.base, k.homologacao));
  }
}

// The fixed bases, in both forms, whatever the city says.
TEST_F(WebFiscoOutrasBases, BasesFixas) {
  // The list takes its element type from the entry that spells out std::pair, so at least one
  // entry has to keep it.
  for (const auto& [sistema, base] : {std::pair{"Sam", kBaseSam}, {"Facundo", kBaseFacundo}, {"FGMaiss", kBaseFGMaiss}}) {
    for (const char* versao : {"1.00", "1.01"}) {
      for (const bool homologacao : {false, true}) {
        SCOPED_TRACE(std::string(sistema) + " " + versao + (homologacao ? " homologacao" : " producao"));
        PrepararCidade(sistema, versao, homologacao,
                       "ProSoapAction=http://pro.cidade.example/\nHomSoapAction=http://h/\n");
        // The city sets both SoapAction rows, which PriMax would use; these three systems must
        // ignore them in all twelve combinations.
        EXPECT_EQ(Acoes(), Esperadas(base, homologacao));
      }
    }
  }
}

// The messages are WebFisco's to the byte: only the action differs.
TEST_F(WebFiscoOutrasBases, MensagensDaWebFisco) {
  for (const char* versao : {"1.00", "1.01"}) {
    PrepararCidade("WebFisco", versao, false);
    // Recorded anew for each version, because 1.00 and 1.01 use different writers and so cannot
    // share one reference.
    const auto esperados = TresPedidos();
    ASSERT_EQ(esperados.size(), 3u);
    for (const char* sistema : {"PriMax", "Sam", "Facundo", "FGMaiss"}) {
      SCOPED_TRACE(std::string(sistema) + " " + versao);
      PrepararCidade(sistema, versao, false);
      const auto pedidos = TresPedidos();
      // The loop below indexes both lists up to 2, so a shorter log has to stop the test first.
      ASSERT_EQ(pedidos.size(), 3u);
      for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(pedidos[i].value("corpo", ""), esperados[i].value("corpo", ""));
        // Guards against a provider that silently keeps WebFisco's own base, which the body
        // comparison alone would not notice.
        EXPECT_NE(pedidos[i].value("soapaction", ""), esperados[i].value("soapaction", ""));
      }
    }
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
