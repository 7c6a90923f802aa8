#include "monitor/email/VozuObjetoEMail.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/config/PortaPermitida.h"
#include "monitor/config/VeroRevaruzConfig.h"

namespace vero::services {

using vero::monitor::TVozuCmd;
using vero::monitor::TVozuMetodo;
using vero::monitor::TVozuMetodoDef;
using vero::monitor::TVozuObjeto;
using vero::rtl::Trim;

namespace {

// The last label takes two letters or more: a limit of four would refuse
// real domains such as .online or .software.
constexpr std::string_view kExpressaoEmail =
    R"(^([a-zA-Z0-9_\-\.]+)@((\[[0-9]{1,3}\.[0-9]{1,3}\.[0-9]{1,3}\.)|(([a-zA-Z0-9\-]+\.)+))([a-zA-Z]{2,}|[0-9]{1,3})(\]?)$)";

class TExpressao {
 public:
  TExpressao() {
    int erro = 0;
    PCRE2_SIZE pos = 0;
    code_ = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(kExpressaoEmail.data()), kExpressaoEmail.size(), 0, &erro, &pos,
                          nullptr);
  }
  ~TExpressao() { pcre2_code_free(code_); }
  bool Casa(std::string_view s) const {
    if (!code_) return false;
    pcre2_match_data* md = pcre2_match_data_create_from_pattern(code_, nullptr);
    const int r = pcre2_match(code_, reinterpret_cast<PCRE2_SPTR>(s.data()), s.size(), 0, 0, md, nullptr);
    pcre2_match_data_free(md);
    return r >= 0;
  }

 private:
  pcre2_code* code_ = nullptr;
};

class TMetodoEMail : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;

 protected:
  TVozuObjetoEMail& Obj() const { return ObjetoComo<TVozuObjetoEMail>(); }
  TVozuMail& Mail() const { return Obj().Mail(); }
  std::string P(int i) const { return Cmd().Params(i); }
  void Responder(std::string r) const { Cmd().SetResposta(std::move(r)); }
  std::string EnderecoValido() const {
    const std::string e = P(0);
    if (!EmailValido(e)) throw vero::rtl::Exception(e + " não é um E-mail válido.");
    return e;
  }
  static std::string Adicionado(const std::string& e, const char* lista) {
    return "E-mail " + e + " adicionado a lista \"" + lista + "\".";
  }
  // A Boolean parameter: a number (non-zero true) or true/false; anything else false.
  bool Booleano(int i) const {
    const std::string t = Trim(P(i));
    int n = 0;
    if (vero::rtl::TryStrToInt(t, n)) return n != 0;
    return vero::rtl::SameText(t, "true");
  }
};

#define VERO_METODO_EMAIL(Nome, Iniciado, Corpo) \
  class Nome : public TMetodoEMail {             \
   public:                                       \
    using TMetodoEMail::TMetodoEMail;            \
    void Execute() override {                    \
      if (Iniciado) Obj().VerificarIniciado();   \
      Corpo                                      \
    }                                            \
  };

// The component's login goes only where, and only as, the component's
// settings send it: an e-mail that names another host, port or TLS setting
// without a password of its own logs in with no saved user or password.
bool MesmaConexao(const TVozuObjetoEMail::TConfiguracoes& a, const TVozuObjetoEMail::TConfiguracoes& b) {
  return vero::rtl::SameText(Trim(a.Host), Trim(b.Host)) && Trim(a.Port) == Trim(b.Port) && a.SetSSL == b.SetSSL &&
         a.SetTLS == b.SetTLS && a.SSLType == b.SSLType;
}

VERO_METODO_EMAIL(TMetodoNovo, false, {
  TVozuObjetoEMail& o = Obj();
  const TVozuObjetoEMail::TConfiguracoes s = TVozuObjetoEMail::Configuracoes(Mail());
  Mail().Clear();
  TVozuObjetoEMail::TConfiguracoes m = s;
  const std::string ini = P(0);
  if (!ini.empty()) {
    const auto cfg = o.CarregarIni()(ini);
    if (cfg->SectionExists("EMAIL")) {
      m.From = cfg->ReadString("EMAIL", "Endereco", s.From);
      m.FromName = cfg->ReadString("EMAIL", "NomeExibicao", s.FromName);
      m.Host = cfg->ReadString("EMAIL", "Email", s.Host);
      m.Username = cfg->ReadString("EMAIL", "Usuario", s.Username);
      m.Password = cfg->ReadString("EMAIL", "Senha", s.Password);
      m.Port = cfg->ReadString("EMAIL", "Porta", s.Port);
      m.SetSSL = cfg->ReadBool("EMAIL", "ExigeSSL", s.SetSSL);
      m.SetTLS = cfg->ReadBool("EMAIL", "ExigeTLS", s.SetTLS);
      // Nothing is checked: an ordinal outside the enumeration or a name
      // that is none of the charsets keeps the saved value.
      const int ssl = cfg->ReadInteger("EMAIL", "SSLType", static_cast<int>(s.SSLType));
      m.SSLType = ssl >= 0 && ssl < kSSLTypeCount ? static_cast<TSSLType>(ssl) : s.SSLType;
      const std::string cod = cfg->ReadString("EMAIL", "Codificacao", "");
      if (!cod.empty()) {
        TMimeChar c{};
        m.DefaultCharset = TryMimeCharFromIdent(cod, c) ? c : s.DefaultCharset;
      }
      if (!cfg->ValueExists("EMAIL", "Senha") && !MesmaConexao(m, s)) {
        m.Password.clear();
        if (!cfg->ValueExists("EMAIL", "Usuario")) m.Username.clear();
      }
    }
  } else {
    TVozuObjetoEMail::Verificar(s);
  }
  o.Mensagem() = m;
  o.SetIniciado(true);
  Responder("Novo E-mail iniciado!");
})

VERO_METODO_EMAIL(TMetodoAdicionaPara, true, {
  const std::string e = EnderecoValido();
  Mail().AddTo(e, P(1));
  Responder(Adicionado(e, "Para"));
})
VERO_METODO_EMAIL(TMetodoAdicionaResponderA, true, {
  const std::string e = EnderecoValido();
  Mail().AddReplyTo(e, P(1));
  Responder(Adicionado(e, "ReplyTo"));
})
VERO_METODO_EMAIL(TMetodoAdicionaCC, true, {
  const std::string e = EnderecoValido();
  Mail().AddCC(e, P(1));
  Responder(Adicionado(e, "CC"));
})
VERO_METODO_EMAIL(TMetodoAdicionaBCC, true, {
  const std::string e = EnderecoValido();
  Mail().AddBCC(e);
  Responder(Adicionado(e, "BCC"));
})
VERO_METODO_EMAIL(TMetodoAssunto, true, { Mail().Subject = P(0); })
VERO_METODO_EMAIL(TMetodoConfirmarLeitura, true, { Mail().ReadingConfirmation = Booleano(0); })
VERO_METODO_EMAIL(TMetodoUsarHTML, true, { Mail().IsHTML = Booleano(0); })
VERO_METODO_EMAIL(TMetodoTentativasEnvio, true, {
  Mail().SetAttempts(static_cast<uint8_t>(vero::rtl::StrToInt(P(0)) & 0xFF));
})
VERO_METODO_EMAIL(TMetodoSetPrioridade, true, {
  const std::string p = Trim(P(0));
  Mail().SetPriority(p == "naodefinida" ? TMessPriority::MP_unknown
                     : p == "alta"      ? TMessPriority::MP_high
                     : p == "baixa"     ? TMessPriority::MP_low
                                        : TMessPriority::MP_normal);
})
VERO_METODO_EMAIL(TMetodoSetCodificacao, true, {
  Obj().Mensagem().DefaultCharset = MimeCharFromName(P(0));
  Responder("Codificação setada para " + P(0));
})
VERO_METODO_EMAIL(TMetodoTextoMensagem, true, { Mail().Body.Add(P(0)); })
VERO_METODO_EMAIL(TMetodoTextoAlternativo, true, { Mail().AltBody.Add(P(0)); })
VERO_METODO_EMAIL(TMetodoAdicionaAnexo, true, {
  if (const vero::monitor::TMonitorConfig* config = Obj().Config()) vero::monitor::ValidarEnvioComando(P(0), *config);
  const int d = vero::rtl::StrToIntDef(P(2), 0);
  Mail().AddAttachment(P(0), P(1), static_cast<TMailAttachmentDisposition>(d & 0xFF));
  Responder("Anexo incluído com sucesso!");
})
// Puts the component's own settings back when the send ends, however it ends.
class TRestaurarAoSair {
 public:
  explicit TRestaurarAoSair(TVozuMail& mail) : fMail(mail), fConfiguradas(TVozuObjetoEMail::Configuracoes(mail)) {}
  TRestaurarAoSair(const TRestaurarAoSair&) = delete;
  TRestaurarAoSair& operator=(const TRestaurarAoSair&) = delete;
  ~TRestaurarAoSair() { TVozuObjetoEMail::Aplicar(fMail, fConfiguradas); }

 private:
  TVozuMail& fMail;
  TVozuObjetoEMail::TConfiguracoes fConfiguradas;
};

VERO_METODO_EMAIL(TMetodoEnviar, true, {
  TVozuObjetoEMail& o = Obj();
  o.SetIniciado(false);
  const bool fundo = Mail().UseThread;
  std::string erro;
  bool falhou = false;
  {
    TRestaurarAoSair restaurar(Mail());
    TVozuObjetoEMail::Aplicar(Mail(), o.Mensagem());
    try {
      Mail().Send(fundo);
    } catch (const std::exception& e) {
      erro = e.what();
      falhou = true;
    }
  }
  TVozuObjetoEMail::Verificar(o.Mensagem());
  if (falhou) throw vero::rtl::Exception(erro);
  Responder(fundo ? "Enviando e-mail em segundo plano..." : "E-mail enviado com sucesso!");
})

constexpr TVozuMetodoDef kMetodos[] = {
    {"novo", vero::monitor::CriarMetodo<TMetodoNovo>},
    {"adicionapara", vero::monitor::CriarMetodo<TMetodoAdicionaPara>},
    {"adicionarespondera", vero::monitor::CriarMetodo<TMetodoAdicionaResponderA>},
    {"adicionacc", vero::monitor::CriarMetodo<TMetodoAdicionaCC>},
    {"adicionabcc", vero::monitor::CriarMetodo<TMetodoAdicionaBCC>},
    {"assunto", vero::monitor::CriarMetodo<TMetodoAssunto>},
    {"confirmarleitura", vero::monitor::CriarMetodo<TMetodoConfirmarLeitura>},
    {"usarhtml", vero::monitor::CriarMetodo<TMetodoUsarHTML>},
    {"tentativasenvio", vero::monitor::CriarMetodo<TMetodoTentativasEnvio>},
    {"setprioridade", vero::monitor::CriarMetodo<TMetodoSetPrioridade>},
    {"setcodificacao", vero::monitor::CriarMetodo<TMetodoSetCodificacao>},
    {"textomensagem", vero::monitor::CriarMetodo<TMetodoTextoMensagem>},
    {"textoalternativo", vero::monitor::CriarMetodo<TMetodoTextoAlternativo>},
    {"adicionaanexo", vero::monitor::CriarMetodo<TMetodoAdicionaAnexo>},
    {"enviar", vero::monitor::CriarMetodo<TMetodoEnviar>},
};

}  // namespace

bool EmailValido(std::string_view endereco) {
  static const TExpressao expressao;
  return expressao.Casa(endereco);
}

TVozuObjetoEMail::TVozuObjetoEMail(vero::monitor::TMonitorConfig* config, TVozuMail& mail, TCarregarIni carregarIni)
    : TVozuObjetoDFe(config, kMetodos), fMail(&mail), fCarregarIni(std::move(carregarIni)) {}

void TVozuObjetoEMail::VerificarIniciado() const {
  if (!fIniciado) throw vero::rtl::Exception("E-mail não iniciado. Envie um comando EMAIL.Novo");
}

TVozuObjetoEMail::TConfiguracoes TVozuObjetoEMail::Configuracoes(const TVozuMail& m) {
  return {m.From, m.FromName, m.Host, m.Username, m.Password, m.Port, m.SetSSL, m.SetTLS, m.DefaultCharset, m.SSLType};
}

void TVozuObjetoEMail::Aplicar(TVozuMail& w, const TConfiguracoes& c) {
  w.From = c.From;
  w.FromName = c.FromName;
  w.Host = c.Host;
  w.Username = c.Username;
  w.Password = c.Password;
  w.Port = c.Port;
  w.SetSSL = c.SetSSL;
  w.SetTLS = c.SetTLS;
  w.DefaultCharset = c.DefaultCharset;
  w.SSLType = c.SSLType;
}

void TVozuObjetoEMail::Verificar(const TConfiguracoes& m) {
  if (Trim(m.From).empty() || !EmailValido(m.From))
    throw vero::rtl::Exception("E-mail do remetente não informado ou inválido!");
  if (Trim(m.Host).empty()) throw vero::rtl::Exception("Host SMTP não informado!");
  if (Trim(m.Port).empty() || m.Port == "0") throw vero::rtl::Exception("Porta SMTP não informada ou inválida!");
}

}  // namespace vero::services
