// The component's e-mail through a mail link that records what it is told.

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "SATFalsoTeste.h"
#include "documents/core/dfe/MailDFe.h"
#include "documents/sat/VozuSAT.h"
#include "foundation/runtime/StringList.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::sat {
namespace {

using teste::Mensagem;

// Each call becomes one line of text, so a single vector comparison checks which calls were made,
// their arguments and their order.
class MailGravado : public vero::documents::TMailDFe {
 public:
  void Clear() override { passos.push_back("Clear"); }
  void AddTo(const std::string& e, const std::string& n) override { passos.push_back("To " + e + "|" + n); }
  void SetSubject(const std::string& a) override { passos.push_back("Subject " + a); }
  void SetMessageText(const std::string& t) override { passos.push_back("Body " + t); }
  void SetPlainText(const std::string& t) override { passos.push_back("Alt " + t); }
  void ClearAttachmentList() override { passos.push_back("ClearAttachments"); }
  void AddAttachment(std::istream& s, const std::string& n, int d) override {
    // The stream arrives by reference, so its content is copied during the call and kept apart
    // from the steps. A second stream would replace the first.
    conteudo.assign(std::istreambuf_iterator<char>(s), std::istreambuf_iterator<char>());
    passos.push_back("Stream " + n + "|" + std::to_string(d));
  }
  void AddAttachmentFile(const std::string& a, const std::string& desc, int d) override {
    passos.push_back("File " + a + "|" + desc + "|" + std::to_string(d));
  }
  void AddCC(const std::string& e, const std::string& n) override { passos.push_back("CC " + e + "|" + n); }
  void AddBCC(const std::string& e) override { passos.push_back("BCC " + e); }
  void AddReplyTo(const std::string& e, const std::string& n) override { passos.push_back("ReplyTo " + e + n); }
  void Send() override { passos.push_back("Send"); }

  std::vector<std::string> passos;
  std::string conteudo;
};

const std::string kAutorizado = std::string(VERO_TESTDATA_DIR) +
                                "/sat-cfe/base4sistemas+satcfe/tests/data/enviardadosvenda/cfe-autorizado.xml";

// Both forms of EnviarEmail are tried, the second with its lists null, and each must refuse before
// it needs a mail object.
TEST(EmailSAT, SemLigacaoRecusa) {
  TVozuSAT sat;
  EXPECT_EQ(Mensagem([&] { sat.EnviarEmail("a@b.c", "x"); }), "Componente VozuMail não associado");
  EXPECT_EQ(Mensagem([&] { sat.EnviarEmail("a@b.c", "x", "n.xml", nullptr, nullptr, nullptr, nullptr); }),
            "Componente VozuMail não associado");
}

TEST(EmailSAT, OCFeAnexadoComPrefixoFixoDepoisOsArquivosEAsCopias) {
  TVozuSAT sat;
  MailGravado mail;
  sat.SetMAIL(&mail);
  // The attachment's prefix does not follow the configured one.
  sat.ConfigArquivos().PrefixoArqCFe = "VENDA";
  // The comparisons below rely on the ID and the stored XML of this document, so a failed load
  // ends the test here.
  ASSERT_TRUE(sat.CFe().LoadFromFile(kAutorizado));
  vero::rtl::TStringList corpo, copias, anexos;
  corpo.Add("<b>Segue</b> o CF-e");
  copias.Add("c1@b.c");
  copias.Add("c2@b.c");
  anexos.Add("/tmp/a.pdf");
  sat.EnviarEmail("para@b.c", "Assunto", &corpo, &copias, &anexos);
  const std::string id = sat.CFe().infCFe.ID;
  ASSERT_EQ(id.size(), 44u);
  // The plain text alternative is the message without its tags: <b>Segue</b> o CF-e gives Segue o
  // CF-e. The document is attached before the listed files, and the copies are added after both,
  // just before sending.
  const std::vector<std::string> esperado = {
      "Clear",          "To para@b.c|", "Subject Assunto", "Body " + corpo.Text(), "Alt Segue o CF-e\r\n",
      "Stream AD" + id + ".xml|0", "File /tmp/a.pdf||0", "CC c1@b.c|", "CC c2@b.c|", "Send"};
  EXPECT_EQ(mail.passos, esperado);
  // The attachment is the XML as it was loaded, not one generated again from the fields.
  EXPECT_EQ(mail.conteudo, sat.CFe().XMLOriginal);
}

TEST(EmailSAT, SemXMLGuardadoOCFeEGerado) {
  TVozuSAT sat;
  MailGravado mail;
  sat.SetMAIL(&mail);
  // Setting a field on an empty document leaves no stored XML, so the attachment has to be
  // generated. The ID is empty too, which leaves only the prefix in the name, AD.xml.
  sat.CFe().ide.CNPJ = "16716114000172";
  sat.EnviarEmail("para@b.c", "x");
  EXPECT_NE(mail.conteudo.find("<CNPJ>16716114000172</CNPJ>"), std::string::npos) << mail.conteudo;
  // No message lines, no body set.
  EXPECT_EQ(mail.passos, (std::vector<std::string>{"Clear", "To para@b.c|", "Subject x", "Stream AD.xml|0", "Send"}));
}

}  // namespace
}  // namespace vero::documents::sat
