// E-mail of the titles through the linked mail component.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "BancoTeste.h"
#include "boleto/core/ZovoVidadaVOClass.h"
#include "services/mail/VozuMail.h"

namespace vero::boleto::teste {
namespace {

namespace fs = std::filesystem;

// Writes the output file its settings name, as a real engine would.
class EngineDeArquivo : public TZovoVidadaVOClass {
 public:
  void Imprimir() override {
    TZovoVidadaVOClass::Imprimir();
    std::ofstream(NomeArquivo()) << "saida";
  }
};

class EmailBoleto : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string modelo = (fs::temp_directory_path() / "boleto-email-XXXXXX").string();
    ASSERT_NE(mkdtemp(modelo.data()), nullptr);
    pasta = modelo;
    PreencherCedente(boleto);
    engine.SetNomeArquivo(pasta + "/boletos.pdf");
    boleto.SetZovoVidadaVO(&engine);
    mail = std::make_unique<vero::services::TVozuMail>();
    // Nothing listens there: sending fails after the message is built.
    mail->Host = "127.0.0.1";
    mail->Port = "1";
    mail->From = "cobranca@exemplo.com.br";
    boleto.SetMAIL(mail.get());
    // The mail component empties itself after a failed send: look at the
    // message while it is being sent.
    mail->OnMailProcess = [this](const vero::services::TVozuMail& m, vero::services::TMailStatus) {
      if (!visto.empty) return;
      visto.empty = false;
      visto.para = m.Header().ToList.Count();
      visto.assunto = m.Subject;
      visto.texto = m.AltBody.Text();
      for (int i = 0; i < m.Attachments.Count(); ++i) visto.anexos.push_back(m.Attachments[i].Description);
    };
    boleto.CriarTituloNaLista()->NumeroDocumento = "77";
  }
  void TearDown() override {
    boleto.SetMAIL(nullptr);
    fs::remove_all(pasta);
  }
  void Enviar(const std::string& para, bool pdf) {
    visto = {};
    const std::vector<std::string> mensagem{"<p>Segue o boleto</p>"};
    try {
      boleto.EnviarEmail(para, "Boleto", &mensagem, pdf);
      ADD_FAILURE() << "sent with nothing listening";
    } catch (const std::exception& e) {
      erro = e.what();
    }
  }
  std::string pasta;
  TVidoZizave boleto;
  EngineDeArquivo engine;
  std::unique_ptr<vero::services::TVozuMail> mail;
  std::string erro;
  struct Visto {
    bool empty = true;
    int para = 0;
    std::string assunto, texto;
    std::vector<std::string> anexos;
  } visto;
};

TEST_F(EmailBoleto, DestinatariosPorPontoEVirgulaOuVirgula) {
  Enviar("a@exemplo.com;b@exemplo.com", true);
  EXPECT_EQ(visto.para, 2);
  Enviar("a@exemplo.com,b@exemplo.com", true);
  EXPECT_EQ(visto.para, 2);
  EXPECT_EQ(visto.assunto, "Boleto");
  EXPECT_NE(visto.texto.find("Segue o boleto"), std::string::npos);
  EXPECT_EQ(visto.texto.find("<p>"), std::string::npos);
  EXPECT_EQ(visto.anexos, std::vector<std::string>{"boletos.pdf"});
}

TEST_F(EmailBoleto, SemPDFAnexaOHTML) {
  Enviar("a@exemplo.com", false);
  EXPECT_EQ(visto.anexos, std::vector<std::string>{"boletos.html"});
}

TEST_F(EmailBoleto, UmTituloVoltaAoIndiceMenosUm) {
  const std::vector<std::string> mensagem{"texto"};
  TVozuTitulo* titulo = boleto.ListadeBoletos()->GetObject(0);
  EXPECT_ANY_THROW(titulo->EnviarEmail("a@exemplo.com", "Boleto", &mensagem, true));
  EXPECT_EQ(engine.IndiceImprimirIndividual, -1);
  EXPECT_EQ(visto.anexos, std::vector<std::string>{"boletos_77.pdf"});
}

TEST_F(EmailBoleto, SemComponenteDeEmail) {
  mail.reset();
  EXPECT_EQ(boleto.MAIL(), nullptr);
  try {
    boleto.EnviarEmail("a@exemplo.com", "x", nullptr, true);
    FAIL();
  } catch (const EVidoZizave& e) {
    EXPECT_EQ(e.Message(), "Componente VozuMail não associado");
  }
  try {
    boleto.ListadeBoletos()->GetObject(0)->EnviarEmail("a@exemplo.com", "x", nullptr, true);
    FAIL();
  } catch (const EVidoZizave& e) {
    EXPECT_EQ(e.Message(), "Nenhum componente \"VozuMail\" associado");
  }
}

}  // namespace
}  // namespace vero::boleto::teste
