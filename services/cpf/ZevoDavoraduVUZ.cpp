#include "services/cpf/ZevoDavoraduVUZ.h"

#include <fstream>
#include <mutex>

#include "foundation/http/VozuHTTPURL.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/validation/VozuValidador.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"
#include "foundation/runtime/ArquivoComum.h"

namespace vero::services {

namespace {

using vero::rtl::Trim;

constexpr std::string_view kHostCPF = "https://servicos.receita.fazenda.gov.br";

std::mutex gHostMutex;
std::string gBaseTeste;

// The two captcha fields of the authority's form.
constexpr std::string_view kCampoToken = "idCheckedReCaptcha";
constexpr std::string_view kCampoCaptcha = "txtTexto_captcha_serpro_gov_br";

std::string Q(std::string_view v) { return vero::foundation::EncodeURLElement(v); }

}  // namespace

std::string ServicosCPFInterno() {
  std::string host;
  {
    std::lock_guard lock(gHostMutex);
    host = gBaseTeste.empty() ? std::string(kHostCPF) : gBaseTeste;
  }
  return ";;;;;;;;;;;;;; ENDERECOS DA RECEITA ;;;;;;;;;;;;;;;;\r\n[ENDERECOS]\r\nCAPTCH=" + host +
         "/Servicos/CPF/ConsultaSituacao/ConsultaPublicaSonoro.asp\r\nPOST=" + host +
         "/Servicos/CPF/ConsultaSituacao/ConsultaPublicaExibir.asp";
}

void RedirecionarHostCPF(std::string baseTeste) {
  std::lock_guard lock(gHostMutex);
  gBaseTeste = std::move(baseTeste);
}

// TLS 1.0 is refused by OpenSSL 3: the client's own minimum (TLS 1.2) stays.
TZevoDavoraduVUZ::TZevoDavoraduVUZ(vero::rtl::TComponent* owner) : TVozuHTTP(owner) { LerParams(); }

TZevoDavoraduVUZ::~TZevoDavoraduVUZ() = default;

std::string TZevoDavoraduVUZ::IniServicos() {
  if (fIniServicos.empty()) fIniServicos = vero::foundation::ApplicationPath() + "ZevoDavoraduVUZServicos.ini";
  return fIniServicos;
}

void TZevoDavoraduVUZ::LerParams() {
  const std::string arquivo = IniServicos();
  std::string texto;
  if (!arquivo.empty() && vero::rtl::FileExists(arquivo)) {
    texto = Trim(vero::rtl::LerArquivoComum(arquivo));
  } else {
    texto = ServicosCPFInterno();
  }
  fParams.SetText(texto);
}

std::string TZevoDavoraduVUZ::LerSessaoChaveIni(const std::string&, const std::string& chave) const {
  for (int i = 0; i < fParams.Count(); ++i) {
    const std::string& l = fParams[i];
    const auto igual = l.find('=');
    if (igual != std::string::npos && vero::rtl::SameText(l.substr(0, igual), chave)) return l.substr(igual + 1);
  }
  return {};
}

void TZevoDavoraduVUZ::Captcha(std::string&) {
  throw EZevoDavoraduVUZException(
      "Informamos que o suporte ao Componente ZevoDavoraduVUZ foi descontinuado devido ao encerramento do suporte a "
      "URL da Receita Federal do Brasil. No momento, este componente não é funcional. Qualquer atualização ou novo "
      "suporte será notificado no fórum. Estamos à disposição para esclarecer eventuais dúvidas.");
}

bool TZevoDavoraduVUZ::Consulta(const std::string& cpf, const std::string& dataNascimento, const std::string& captcha,
                                bool removerEspacosDuplos) {
  const std::string erroCPF = vero::foundation::ValidarCPF(cpf);
  if (!erroCPF.empty()) throw EZevoDavoraduVUZException(erroCPF);
  // Form values percent-encoded: a "&" or "=" in one would add fields.
  const std::string corpo = "TxtCPF=" + Q(cpf) + "&txtDataNascimento=" + Q(dataNascimento) + "&" +
                            std::string(kCampoToken) + "=" + Q(TokenCaptcha) + "&" + std::string(kCampoCaptcha) + "=" +
                            Q(Trim(captcha)) + "&Enviar=Consultar";
  HTTPSend().Clear();
  HTTPSend().SetMimeType("application/x-www-form-urlencoded");
  HTTPSend().SetDocument(corpo);
  HTTPPost(LerSessaoChaveIni("ENDERECOS", "POST"));
  const std::string pagina = vero::foundation::DecodeToString(RespHTTP(), RespIsUTF8());

  struct TErro {
    const char* Pagina;
    const char* Erro;
  };
  static constexpr TErro kErros[] = {
      {"Os caracteres da imagem não foram preenchidos corretamente",
       "Os caracteres da imagem não foram preenchidos corretamente."},
      {"O número do CPF não é válido. Verifique se o mesmo foi digitado corretamente.",
       "O número do CPF não é válido. Verifique se o mesmo foi digitado corretamente."},
      {"Não existe no Cadastro de Pessoas Jurídicas o número de CPF informado. Verifique se o mesmo foi digitado "
       "corretamente.",
       "Não existe no Cadastro de Pessoas Jurídicas o número de CPF informado. Verifique se o mesmo foi digitado "
       "corretamente."},
      {"a. No momento não podemos atender a sua solicitação. Por favor tente mais tarde.",
       "Erro no site da receita federal. Tente mais tarde."},
  };
  for (const TErro& e : kErros)
    if (pagina.find(e.Pagina) != std::string::npos) throw EZevoDavoraduVUZException(e.Erro);

  vero::rtl::TStringList bruto, linhas;
  bruto.SetText(vero::foundation::StripHTML(pagina));
  for (int i = 0; i < bruto.Count(); ++i) {
    const std::string l = vero::foundation::ParseText(bruto[i], true, true);
    if (!Trim(l).empty()) linhas.Add(l);
  }
  auto campo = [&linhas](const std::string& rotulo) {
    for (int i = 0; i < linhas.Count(); ++i)
      if (linhas[i].find(rotulo) != std::string::npos)
        return Trim(vero::rtl::StringReplace(linhas[i], rotulo, " ", vero::rtl::ReplaceFlag::ReplaceAll));
    return std::string();
  };
  CPF = campo("No do CPF:");
  fNome = campo("Nome:");
  if (fNome.empty()) fNome = campo("Nome Civil:");
  NomeSocial = campo("Nome Social:");
  DataNascimento = campo("Data de Nascimento:");
  fSituacao = campo("Situação Cadastral:");
  DataInscricao = campo("Data da Inscrição:");
  fEmissao = campo("Comprovante emitido às:");
  fCodCtrlControle = campo("Código de controle do comprovante:");
  fDigitoVerificador = campo("Digito Verificador:");
  if (Trim(fNome).empty() && !Trim(campo("Data de nascimento informada")).empty())
    throw EZevoDavoraduVUZException("Data de nascimento divergente da base da Receita Federal.");
  if (Trim(fNome).empty()) throw EZevoDavoraduVUZException("Não foi possível obter os dados.");
  if (removerEspacosDuplos) fNome = vero::foundation::RemoverEspacosDuplos(fNome);
  return true;
}

}  // namespace vero::services
