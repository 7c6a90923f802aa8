// The mail component against a local aiosmtpd server: the MIME tree of
// each kind of message, the envelope, TLS and AUTH, the step errors and the
// background send.

#include "services/mail/VozuMail.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "foundation/runtime/EventLoop.h"
#include "foundation/runtime/Exceptions.h"
#include "services/mail/SmtpCliente.h"
#include "services/tests/mail/ServidorSmtp.h"

namespace vero::services {
namespace {

using namespace teste;
using nlohmann::json;

std::string Status(const std::vector<TMailStatus>& v) {
  std::string r;
  for (TMailStatus s : v) r += std::to_string(static_cast<int>(s)) + " ";
  return r;
}

class MailTeste : public ::testing::Test {
 protected:
  void Configurar(TVozuMail& m, const ServidorSmtp& s) {
    m.Host = "127.0.0.1";
    m.Port = s.PortaTexto();
    m.From = "loja@vero.test";
    m.FromName = "Loja Vero";
    m.TimeOut = 20000;
    m.OnMailProcess = [this](const TVozuMail&, TMailStatus st) { status_.push_back(st); };
  }
  std::string Erro(TVozuMail& m) {
    try {
      m.Send(false);
    } catch (const std::exception& e) {
      return e.what();
    }
    return "";
  }
  std::string Arquivo(const std::string& nome, const std::string& conteudo) {
    const fs::path p = pasta_.Caminho() / nome;
    std::ofstream(p, std::ios::binary) << conteudo;
    return p.string();
  }

  Pasta pasta_;
  std::vector<TMailStatus> status_;
};

// The part layout of each kind of message, read back by Python.
struct CasoArvore {
  const char* nome;
  bool html;
  bool body;
  bool altBody;
  const char* arvore;
};

const CasoArvore kArvores[] = {
    {"so_texto", false, false, true,
     "multipart/mixed\n"
     "  text/plain disp=inline cte=base64 desc=Message text charset=utf-8 texto='Olá, texto\\r\\n'\n"
     "  image/png disp=inline cte=base64 desc=logo file=logo.png bytes=4 sha1=4effda12c261\n"},
    {"html_desligado_so_body", false, true, false,
     "multipart/mixed\n"
     "  image/png disp=inline cte=base64 desc=logo file=logo.png bytes=4 sha1=4effda12c261\n"},
    {"alternativa", true, true, true,
     "multipart/alternative\n"
     "  text/plain disp=inline cte=base64 desc=Message text charset=utf-8 texto='Olá, texto\\r\\n'\n"
     "  multipart/related\n"
     "    text/html disp=inline cte=base64 desc=HTML text charset=utf-8 texto='<p>Olá <img src=\"CID:Logo\"></p>\\r\\n'\n"
     "    image/png disp=inline cte=base64 desc=logo file=logo.png cid=<logo> bytes=4 sha1=4effda12c261\n"},
    {"html_sem_alternativo", true, true, false,
     "multipart/mixed\n"
     "  text/html disp=inline cte=base64 desc=HTML text charset=utf-8 texto='<p>Olá <img src=\"CID:Logo\"></p>\\r\\n'\n"
     "  image/png disp=inline cte=base64 desc=logo file=logo.png cid=<logo> bytes=4 sha1=4effda12c261\n"},
};

class ArvoreMime : public MailTeste, public ::testing::WithParamInterface<CasoArvore> {};

TEST_P(ArvoreMime, PartesComoAParteManda) {
  ServidorSmtp s(pasta_.Caminho(), {});
  ASSERT_GT(s.Porta(), 0);
  TVozuMail m;
  Configurar(m, s);
  const CasoArvore& c = GetParam();
  m.IsHTML = c.html;
  if (c.body) m.Body.Add("<p>Olá <img src=\"CID:Logo\"></p>");
  if (c.altBody) m.AltBody.Add("Olá, texto");
  m.AddTo("cliente@vero.test", "");
  m.Subject = "Nota fiscal nº 12";
  m.AddAttachment(Arquivo("logo.png", "\x89PNG"), "logo", adInline);
  m.Send(false);
  ASSERT_TRUE(s.Recebida(1));
  const std::string arvore = s.Arvore(1);
  EXPECT_NE(arvore.find("Subject: Nota fiscal nº 12\n"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("From: Loja Vero <loja@vero.test>\n"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("X-Mailer: Synapse - VozuMail\n"), std::string::npos) << arvore;
  EXPECT_EQ(arvore.substr(arvore.find("ordem:")), std::string("ordem: \n") + c.arvore);
  // A direct send leaves an empty message.
  EXPECT_EQ(m.Attachments.Count(), 0);
  EXPECT_EQ(m.Body.Count(), 0);
  EXPECT_EQ(m.Priority(), TMessPriority::MP_unknown);
}

INSTANTIATE_TEST_SUITE_P(Casos, ArvoreMime, ::testing::ValuesIn(kArvores),
                         [](const auto& i) { return std::string(i.param.nome); });

}  // namespace
}  // namespace vero::services
