// The receipt base: the QR-code text, the app hint, the link with the SAT
// component from either side, the SAT sub-folder of PDFs, and the SAT
// component's print and e-mail operations through the receipt.

#include "documents/sat/VozuSATExtratoClass.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CFeDeTeste.h"
#include "documents/core/dfe/MailDFe.h"
#include "documents/sat/VozuSAT.h"
#include "documents/sat/VozuSATErro.h"
#include "foundation/runtime/StringList.h"

namespace vero::documents::sat {
namespace {

using teste::kChaveVenda;

// Remembers what each entry point received.
class ExtratoGravador : public TVozuSATExtratoClass {
 public:
  using TVozuSATExtratoClass::TVozuSATExtratoClass;
  void ImprimirExtrato(TCFe* ACFe = nullptr) override {
    TVozuSATExtratoClass::ImprimirExtrato(ACFe);
    chamadas.push_back("venda");
  }
  void ImprimirExtratoResumido(TCFe* ACFe = nullptr) override {
    TVozuSATExtratoClass::ImprimirExtratoResumido(ACFe);
    chamadas.push_back("resumido");
  }
  void ImprimirExtratoCancelamento(TCFe* ACFe = nullptr, TCFeCanc* ACFeCanc = nullptr) override {
    TVozuSATExtratoClass::ImprimirExtratoCancelamento(ACFe, ACFeCanc);
    chamadas.push_back("cancelamento");
  }
  using TVozuSATExtratoClass::ImprimirExtrato;
  using TVozuSATExtratoClass::ImprimirExtratoCancelamento;
  using TVozuSATExtratoClass::ImprimirExtratoResumido;
  std::vector<std::string> chamadas;
};

std::string Mensagem(const std::function<void()>& f) {
  try {
    f();
  } catch (const vero::rtl::Exception& e) {
    return e.Message();
  }
  return "<nada>";
}

struct CasoQR {
  const char* nome;
  double valor;
  const char* documento;
  const char* esperado;
};

const CasoQR kCasosQR[] = {
    {"SemConsumidor", 10, "", "|20150718154423|10.00||SIG"},
    {"MilhaoComMeio", 1234.5, " 12345678909 ", "|20150718154423|1234.50|12345678909|SIG"},
    {"Centavos", 0.07, "08723218000186", "|20150718154423|0.07|08723218000186|SIG"},
};

class ConteudoQR : public ::testing::TestWithParam<CasoQR> {};

TEST_P(ConteudoQR, PartesUnidasPorBarra) {
  const CasoQR& c = GetParam();
  TVozuSATExtratoClass extrato;
  EXPECT_EQ(extrato.CalcularConteudoQRCode(kChaveVenda, vero::rtl::EncodeDateTime(2015, 7, 18, 15, 44, 23, 0),
                                           c.valor, c.documento, "SIG"),
            kChaveVenda + c.esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, ConteudoQR, ::testing::ValuesIn(kCasosQR),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(ExtratoBase, MensagemDoAplicativoPeloEstado) {
  TVozuSAT sat;
  TCFe venda;
  teste::PreencherVenda(venda);
  {
    ExtratoGravador e;
    e.SetVozuSAT(&sat);
    e.ImprimirExtrato(&venda);
    EXPECT_EQ(e.MsgAppQRCode,
              "Consulte o QR Code pelo aplicativo  \"De olho na nota\", disponível na AppStore (Apple) e PlayStore "
              "(Android)");
    // Once filled it stays, whatever the next CF-e's State.
    venda.ide.cUF = 41;
    e.ImprimirExtrato(&venda);
    EXPECT_NE(e.MsgAppQRCode.find("De olho na nota"), std::string::npos);
  }
  ExtratoGravador outro;
  outro.SetVozuSAT(&sat);
  outro.ImprimirExtratoResumido(&venda);
  EXPECT_EQ(outro.MsgAppQRCode,
            "Consulte o QR Code pelo aplicativo  \"Sua Nota Tem Valor\", disponível na AppStore (Apple) e "
            "PlayStore (Android)");
  outro.MsgAppQRCode = "meu texto";
  outro.ImprimirExtrato(&venda);
  EXPECT_EQ(outro.MsgAppQRCode, "meu texto");
}

TEST(ExtratoBase, DocumentosETipoDeCadaEntrada) {
  TVozuSAT sat;
  ExtratoGravador e;
  TCFe venda;
  TCFeCanc canc;
  EXPECT_EQ(Mensagem([&] { e.ImprimirExtrato(&venda); }), "Componente VozuSAT não atribuído");
  EXPECT_EQ(Mensagem([&] { e.ImprimirExtratoCancelamento(&venda, &canc); }), "Componente VozuSAT não atribuído");
  EXPECT_EQ(e.CFe(), nullptr) << "nothing changes before the refusal";
  EXPECT_TRUE(e.MsgAppQRCode.empty());

  e.SetVozuSAT(&sat);
  e.ImprimirExtrato();
  EXPECT_EQ(e.CFe(), &sat.CFe());
  EXPECT_EQ(e.TipoExtrato(), 0);
  e.ImprimirExtratoResumido(&venda);
  EXPECT_EQ(e.CFe(), &venda);
  EXPECT_EQ(e.TipoExtrato(), 1);
  e.ImprimirExtratoCancelamento(nullptr, &canc);
  EXPECT_EQ(e.CFe(), &sat.CFe());
  EXPECT_EQ(e.CFeCanc(), &canc);
  EXPECT_EQ(e.TipoExtrato(), 2);
  EXPECT_EQ(e.Stream(), nullptr);
  std::ostringstream s;
  e.ImprimirExtratoCancelamento(s);
  EXPECT_EQ(e.CFeCanc(), &sat.CFeCanc());
  EXPECT_EQ(e.Stream(), &s);
}

TEST(ExtratoBase, LigacaoComOComponentePelosDoisLados) {
  auto sat = std::make_unique<TVozuSAT>();
  ExtratoGravador a, b;
  a.SetVozuSAT(sat.get());
  EXPECT_EQ(sat->Extrato(), &a);
  sat->SetExtrato(&b);
  EXPECT_EQ(b.VozuSAT(), sat.get());
  EXPECT_EQ(a.VozuSAT(), nullptr) << "the first receipt is unlinked";
  {
    ExtratoGravador c;
    c.SetVozuSAT(sat.get());
    EXPECT_EQ(b.VozuSAT(), nullptr);
  }
  EXPECT_EQ(sat->Extrato(), nullptr) << "a freed receipt leaves no link behind";
  a.SetVozuSAT(sat.get());
  sat.reset();
  EXPECT_EQ(a.VozuSAT(), nullptr) << "a freed component leaves no link behind";
}

TEST(ExtratoBase, PDFsNaSubpastaSAT) {
  TVozuSATExtratoClass e;
  e.SetPathPDF("/tmp/pdfs");
  EXPECT_EQ(e.PathPDF(), "/tmp/pdfs/");
  e.SetUsaSeparadorPathPDF(true);
  EXPECT_EQ(e.PathPDF(), "/tmp/pdfs/SAT/");
}

TEST(ExtratoBase, ComponenteImprimePeloExtrato) {
  TVozuSAT sat;
  EXPECT_EQ(Mensagem([&] { sat.ImprimirExtrato(); }), "Nenhum componente \"VozuSATExtrato\" associado");
  ExtratoGravador e;
  sat.SetExtrato(&e);
  EXPECT_EQ(Mensagem([&] { sat.ImprimirExtrato(); }), "Nenhum CFe carregado na memória");
  EXPECT_EQ(Mensagem([&] { sat.ImprimirExtratoResumido(); }), "Nenhum CFe carregado na memória");
  EXPECT_EQ(Mensagem([&] { sat.ImprimirExtratoCancelamento(); }), "Nenhum CFeCanc ou CFe carregado na memória");
  EXPECT_TRUE(e.chamadas.empty());
  sat.CFeCanc().infCFe.ID = teste::kChaveCanc;
  sat.ImprimirExtratoCancelamento();
  teste::PreencherVenda(sat.CFe());
  sat.ImprimirExtrato();
  sat.ImprimirExtratoResumido();
  EXPECT_EQ(e.chamadas, (std::vector<std::string>{"cancelamento", "venda", "resumido"}));
  EXPECT_EQ(e.CFe(), &sat.CFe());
}

class MailFalso : public vero::documents::TMailDFe {
 public:
  using TMailDFe::TMailDFe;
  void Clear() override { registro.push_back("Clear"); }
  void AddTo(const std::string& e, const std::string&) override { registro.push_back("To " + e); }
  void SetSubject(const std::string& a) override { registro.push_back("Subject " + a); }
  void SetMessageText(const std::string& t) override { registro.push_back("Body " + t); }
  void SetPlainText(const std::string& t) override { registro.push_back("Plain " + t); }
  void ClearAttachmentList() override { registro.push_back("ClearAttachments"); }
  void AddAttachment(std::istream& s, const std::string& nome, int) override {
    std::ostringstream o;
    o << s.rdbuf();
    registro.push_back("Attach " + nome);
    anexo = o.str();
  }
  void AddAttachmentFile(const std::string& a, const std::string&, int) override { registro.push_back("File " + a); }
  void AddCC(const std::string& e, const std::string&) override { registro.push_back("CC " + e); }
  void AddBCC(const std::string& e) override { registro.push_back("BCC " + e); }
  void AddReplyTo(const std::string& e, const std::string&) override { registro.push_back("ReplyTo " + e); }
  void Send() override { registro.push_back("Send"); }
  std::vector<std::string> registro;
  std::string anexo;
};

TEST(ExtratoBase, EmailComOXMLDaVenda) {
  TVozuSAT sat;
  EXPECT_EQ(Mensagem([&] { sat.EnviarEmail("a@b.c", "x"); }), "Componente VozuMail não associado");
  auto mail = std::make_unique<MailFalso>();
  sat.SetMAIL(mail.get());
  sat.CFe().SetAsXMLString("<CFe><infCFe Id=\"CFe" + kChaveVenda + "\"/></CFe>");
  sat.CFe().infCFe.ID = kChaveVenda;
  sat.ConfigArquivos().PrefixoArqCFe = "XX";
  vero::rtl::TStringList msg, cc, anexos;
  msg.Add("<b>Ola</b>");
  cc.Add("c@d.e");
  anexos.Add("/tmp/extrato.pdf");
  sat.EnviarEmail("a@b.c", "Seu cupom", &msg, &cc, &anexos);
  const std::vector<std::string> esperado = {"Clear",
                                             "To a@b.c",
                                             "Subject Seu cupom",
                                             "Body " + msg.Text(),
                                             "Plain Ola" + msg.Text().substr(10),
                                             "Attach AD" + kChaveVenda + ".xml",
                                             "File /tmp/extrato.pdf",
                                             "CC c@d.e",
                                             "Send"};
  EXPECT_EQ(mail->registro, esperado);
  EXPECT_EQ(mail->anexo, sat.CFe().XMLOriginal);
  mail.reset();
  EXPECT_EQ(sat.MAIL(), nullptr);
  EXPECT_EQ(Mensagem([&] { sat.EnviarEmail("a@b.c", "x"); }), "Componente VozuMail não associado");
}

}  // namespace
}  // namespace vero::documents::sat
