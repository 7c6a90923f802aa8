// A send that fails dumps the request at the paranoid level: its headers
// and body go to the web-service log through the masks. Per client, a
// token exchange that fails (nothing listening, or a 503 whose body holds
// a token) leaves the signed assertion, the client secret, the Basic pair
// and the token out of the log, their names kept beside the mask.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "boleto/core/VidoZizave.h"
#include "boleto/tests/webservices/ClienteWSTeste.h"
#include "boleto/tests/webservices/RecursoServicosTeste.h"
#include "boleto/webservices/BoletoWS.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuBase64.h"
#include "testsupport/PortaLivre.h"
#include "testsupport/ServidorBancos.h"

using namespace vero::boleto;
using namespace vero::boleto::ws;
using nlohmann::json;

namespace {

class FalhaEnvio : public vero::testsupport::TTesteClienteWS {
 protected:
  static void SetUpTestSuite() {
    chaves = new vero::testsupport::TToolSandbox("vero-falha-envio-chaves");
    chaves->Must("openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out k.pem 2>/dev/null");
  }
  static void TearDownTestSuite() {
    delete chaves;
    chaves = nullptr;
  }

  void SetUp() override {
    Servidor().Reiniciar();
    TVozuWebService* ws = boleto.Configuracoes()->WebService();
    ws->Ambiente = TTipoAmbienteWS::tawsHomologacao;
    ws->Operacao = TOperacao::tpInclui;
    ws->SetUseCertificateHTTP(false);
    ws->SetArquivoCA(Servidor().ArquivoAC());
    LogParanoico();
  }

  void Titulo(const std::string& ACarteira, const std::string& ANossoNumero) {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->NumeroDocumento = "DOC-1";
    t->SeuNumero = "SEU1";
    t->EspecieDoc = "DM";
    if (!ANossoNumero.empty()) t->SetNossoNumero(ANossoNumero);
    t->SetCarteira(ACarteira);
    t->SetVencimento(vero::rtl::EncodeDate(2024, 6, 10));
    t->DataDocumento = vero::rtl::EncodeDate(2024, 5, 2);
    t->SetValorDocumento(vero::rtl::Currency::FromDouble(100));
    TVozuSacado* s = t->Sacado();
    s->NomeSacado = "Pagador Vero";
    s->CNPJCPF = "123.456.789-09";
    s->Logradouro = "Rua A";
    s->Numero = "1";
    s->Cidade = "Campinas";
    s->UF = "SP";
    s->CEP = "13010-000";
  }

  static vero::testsupport::TToolSandbox* chaves;
};

vero::testsupport::TToolSandbox* FalhaEnvio::chaves = nullptr;

std::string Fechado() { return "https://127.0.0.1:" + std::to_string(vero::testsupport::PortaLivre()); }

TEST_F(FalhaEnvio, CorpoDoPedidoFalhoMascarado) {
  struct Caso {
    const char* nome;
    TVozuTipoCobranca tipo;
    std::function<std::string()> recurso;  // the service addresses
    json cenario;
    const char* carteira;
    const char* nossoNumero;
    const char* id;
    const char* segredo;
    std::vector<std::string> ausentes;  // besides the secret
    std::vector<std::string> presentes;
  };
  const std::string fechado = Fechado();
  const Caso casos[] = {
      // Client credentials in the form, nothing listening at the token host.
      {"C6", TVozuTipoCobranca::cobBancoC6,
       [&] { return "[C6]\nSandBox=" + fechado + "/sb\nTokenSandBox=" + fechado + "/sb\n"; }, json::object(), "15", "",
       "c6-id-falha", "c6-S3gr3d0-falha", {},
       {"client_id=********&client_secret=********&grant_type=client_credentials"}},
      // The signed assertion of the JWT-bearer grant.
      {"Bradesco", TVozuTipoCobranca::cobBradesco,
       [&] { return "[Bradesco]\nHomologacao=" + fechado + "\nTokenHomologacao=" + fechado + "\n"; }, json::object(), "09", "",
       "brad-id-falha", "brad-S3gr3d0-falha", {"assertion=eyJ"}, {"assertion=********"}},
      // A token route that answers 503 with a token in its body: the Basic
      // pair in the dumped headers, the token in the logged answer.
      {"Banrisul", TVozuTipoCobranca::cobBanrisul,
       [] {
         return "[Banrisul]\nProducao=" + Servidor().URL("livre") + "\nDesenvolvimento=" + Servidor().URL("livre") +
                "\n";
       },
       {{"respostas", json::array({{{"metodo", "POST"}, {"caminho", "/bancos/livre/auth/oauth/v2/token"},
                                    {"codigo", 503},
                                    {"corpo", R"({"access_token":"banri-vazado-503","expires_in":3600})"}}})}},
       "1", "123", "banri-id-falha", "banri-S3gr3d0-falha", {"banri-vazado-503"},
       {"Authorization: ********", "grant_type=client_credentials"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    Servidor().Reiniciar();
    Servidor().DefinirCenario(c.cenario);
    vero::testsupport::TRecursoServicosTeste recurso(c.recurso());
    boleto.ListadeBoletos()->Clear();
    boleto.Banco()->SetTipoCobranca(c.tipo);
    boleto.Cedente()->SetCNPJCPF("11.222.333/0001-81");
    boleto.Cedente()->SetAgencia("1234");
    boleto.Cedente()->SetConta("0005678");
    boleto.Cedente()->Convenio = "0012345";
    boleto.Cedente()->CedenteWS()->ClientID = c.id;
    boleto.Cedente()->CedenteWS()->ClientSecret = c.segredo;
    // The bank that takes a key header finds it here.
    boleto.Cedente()->CedenteWS()->KeyUser = c.segredo;
    boleto.Configuracoes()->WebService()->ArquivoKEY = chaves->Path("k.pem");
    Titulo(c.carteira, c.nossoNumero);
    std::filesystem::remove(pasta.Path("log") + "/ArqBoletoWS.log");
    TBoletoWS ws(&boleto);
    EXPECT_ANY_THROW(ws.Enviar());
    const std::string log = Log();
    const size_t corpo = log.find(" - Falha Envio: TBoletoWS");
    ASSERT_NE(corpo, std::string::npos) << log;
    EXPECT_NE(log.find(" - Body:", corpo), std::string::npos) << log;
    EXPECT_EQ(log.find(c.segredo), std::string::npos) << log;
    EXPECT_EQ(log.find(vero::foundation::EncodeBase64(std::string(c.id) + ":" + c.segredo)), std::string::npos) << log;
    for (const std::string& s : c.ausentes) EXPECT_EQ(log.find(s), std::string::npos) << s << "\n" << log;
    for (const std::string& s : c.presentes) EXPECT_NE(log.find(s, corpo), std::string::npos) << s << "\n" << log;
  }
}

}  // namespace
