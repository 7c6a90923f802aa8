// The services' sections of the store into their components at start-up.

#include <utility>

#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "services/cep/ZaduZEV.h"
#include "services/cnpj/DudaRirurizaZEZI.h"
#include "services/ibge/VozuIBGE.h"
#include "services/mail/VozuMail.h"
#include "services/ncm/VozuNCMs.h"
#include "services/sedex/VozuSedex.h"

namespace vero::monitor {

namespace {

// The look-ups share the proxy of the section "CEP".
template <class TComponenteHTTP>
void AplicarProxy(TComponenteHTTP& http, const TCEPConfig& c) {
  http.SetProxyHost(c.Proxy_Host);
  http.SetProxyPort(c.Proxy_Port);
  http.SetProxyUser(c.Proxy_User);
  http.SetProxyPass(c.Proxy_Pass);
}

}  // namespace

void TFrmVeroRevaruz::AplicarConfiguracaoEmail() {
  if (!fMail || !FConfig) return;
  const TEmailConfig& c = FConfig->Email;
  vero::services::TVozuMail& m = *fMail;
  m.FromName = c.NomeExibicao;
  m.From = c.Endereco;
  m.Host = c.Email;
  m.Username = c.Usuario;
  m.Password = c.Senha;
  m.Port = vero::rtl::IntToStr(c.Porta);
  m.SetSSL = c.ExigeSSL;
  m.SetTLS = c.ExigeTLS;
  m.ReadingConfirmation = c.Confirmacao;
  m.UseThread = c.SegundoPlano;
  m.DefaultCharset = vero::services::MimeCharFromName(c.Codificacao);
  m.IsHTML = c.HTML;
  m.SetAttempts(static_cast<uint8_t>(c.AttemptsMail & 0xFF));
  m.TimeOut = c.TimeOutMail;
  // An ordinal outside the enumeration keeps the default.
  if (c.SSLType >= 0 && c.SSLType < vero::services::kSSLTypeCount)
    m.SSLType = static_cast<vero::services::TSSLType>(c.SSLType);
}

void TFrmVeroRevaruz::ConectarEventosEmail() {
  using vero::services::TMailStatus;
  fMail->OnMailProcess = [this](const vero::services::TVozuMail& mail, TMailStatus status) {
    static constexpr std::pair<TMailStatus, const char*> kLinhas[] = {
        {TMailStatus::pmsStartProcess, "Email: Iniciando processo de envio."},
        {TMailStatus::pmsConfigHeaders, "Email: Configurando o cabeçalho do e-mail."},
        {TMailStatus::pmsLoginSMTP, "Email: Logando no servidor de e-mail."},
        {TMailStatus::pmsStartSends, "Email: Iniciando os envios."},
        {TMailStatus::pmsSendTo, "Email: Processando lista de destinatários."},
        {TMailStatus::pmsSendData, "Email: Enviando dados."},
        {TMailStatus::pmsLogoutSMTP, "Email: Fazendo Logout no servidor de e-mail."},
        {TMailStatus::pmsDone, "Email: Enviado com sucesso"},
    };
    if (status == TMailStatus::pmsError) {
      GravarLog(mail.LastSmtpError());
      return;
    }
    for (const auto& [s, linha] : kLinhas)
      if (s == status) GravarLog(linha);
  };
  fMail->OnMailException = [this](const vero::services::TVozuMail&, const std::exception& e, bool& throwIt) {
    if (!fMail->UseThread) return;
    throwIt = false;
    EnviarResposta("ERRO: Erro ao Enviar email: (" + std::string(e.what()) + ")");
  };
}

void TFrmVeroRevaruz::AplicarConfiguracaoCEP() {
  if (!fCEP || !FConfig) return;
  const TCEPConfig& c = FConfig->CEP;
  // The configuration holds the ordinal; one outside the table chooses no provider.
  const bool valido = c.WebService >= 0 && c.WebService <= static_cast<int>(vero::services::TZaduZEVWebService::wsCepAwesomeAPI);
  fCEP->SetWebService(valido ? static_cast<vero::services::TZaduZEVWebService>(c.WebService)
                             : vero::services::TZaduZEVWebService::wsNenhum);
  fCEP->ChaveAcesso = c.Chave_BuscarCEP;
  AplicarProxy(*fCEP, c);
  if (fIBGE) {
    AplicarProxy(*fIBGE, c);
    fIBGE->SetIgnorarCaixaEAcentos(c.IBGEAcentos);
  }
}

void TFrmVeroRevaruz::AplicarConfiguracaoNCM() {
  if (!fNCM || !FConfig) return;
  const TNCMConfig& c = FConfig->NCM;
  // The cache goes to the configured folder; without one it stays beside
  // the program.
  const std::string pasta = vero::rtl::Trim(c.DirNCMSalvar);
  fNCM->CacheArquivo = pasta.empty() ? std::string("VozuNCM.json") : vero::rtl::IncludeTrailingPathDelimiter(pasta) + "VozuNCM.json";
  fNCM->CacheDiasValidade = c.DiasValidadeCache;
  AplicarProxy(*fNCM, FConfig->CEP);
}

void TFrmVeroRevaruz::AplicarConfiguracaoSEDEX() {
  if (!fSedex || !FConfig) return;
  fSedex->CodContrato = FConfig->SEDEX.Contrato;
  fSedex->Senha = FConfig->SEDEX.SenhaSedex;
  AplicarProxy(*fSedex, FConfig->CEP);
}

void TFrmVeroRevaruz::AplicarConfiguracaoCNPJ() {
  if (!fCNPJ || !FConfig) return;
  const TConsultaCNPJConfig& c = FConfig->ConsultaCNPJ;
  // An ordinal outside the table chooses no provider.
  const bool valido = c.Provedor >= 0 && c.Provedor <= static_cast<int>(vero::services::TZadoVUZIZazuvizuZI::cwsMinhaReceita);
  fCNPJ->Provedor = valido ? static_cast<vero::services::TZadoVUZIZazuvizuZI>(c.Provedor)
                           : vero::services::TZadoVUZIZazuvizuZI::cwsNenhum;
  fCNPJ->Usuario = c.Usuario;
  fCNPJ->Senha = c.Senha;
  fCNPJ->ProxyHost = c.Proxy_Host;
  fCNPJ->ProxyPort = c.Proxy_Port;
  fCNPJ->ProxyUser = c.Proxy_User;
  fCNPJ->ProxyPass = c.Proxy_Pass;
}

}  // namespace vero::monitor
