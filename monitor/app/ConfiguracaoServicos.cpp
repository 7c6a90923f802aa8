// The services' sections of the store into their components at start-up.

#include <utility>

#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/app/ConfiguracaoServicos.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/app/TabelaIBGEMonitor.h"
#include "monitor/config/CopiaConfig.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "services/cep/ZaduZEV.h"
#include "services/cnpj/DudaRirurizaZEZI.h"
#include "services/ibge/VozuIBGE.h"
#include "services/mail/VozuMail.h"
#include "services/ncm/VozuNCMs.h"
#include "services/sedex/VozuSedex.h"
#include "services/statement/VozuExtratoAPIBB.h"
#include "services/statement/VozuExtratoAPIInter.h"
#include "services/statement/VozuExtratoAPISicoob.h"

namespace vero::monitor {

namespace {

// The look-ups share the proxy of the section "CEP".
constexpr TCopiaConfig<TCEPConfig, vero::foundation::TVozuHTTP> kCopiaProxy[] = {
    VERO_COPIA_SET(c.Proxy_Host, p.SetProxyHost),
    VERO_COPIA_SET(c.Proxy_Port, p.SetProxyPort),
    VERO_COPIA_SET(c.Proxy_User, p.SetProxyUser),
    VERO_COPIA_SET(c.Proxy_Pass, p.SetProxyPass),
};

void AplicarProxy(vero::foundation::TVozuHTTP& http, const TCEPConfig& c) { CopiarParaComponente(kCopiaProxy, c, http); }

constexpr TCopiaConfig<TEmailConfig, vero::services::TVozuMail> kCopiaEmail[] = {
    VERO_COPIA_CAMPO(c.NomeExibicao, p.FromName),
    VERO_COPIA_CAMPO(c.Endereco, p.From),
    VERO_COPIA_CAMPO(c.Email, p.Host),
    VERO_COPIA_CAMPO(c.Usuario, p.Username),
    VERO_COPIA_CAMPO(c.Senha, p.Password),
    VERO_COPIA_CAMPO(c.ExigeSSL, p.SetSSL),
    VERO_COPIA_CAMPO(c.ExigeTLS, p.SetTLS),
    VERO_COPIA_CAMPO(c.Confirmacao, p.ReadingConfirmation),
    VERO_COPIA_CAMPO(c.SegundoPlano, p.UseThread),
    VERO_COPIA_CAMPO(c.HTML, p.IsHTML),
    VERO_COPIA_CAMPO(c.TimeOutMail, p.TimeOut),
};

constexpr TCopiaConfig<TNCMConfig, vero::services::TVozuNCMs> kCopiaNCM[] = {
    VERO_COPIA_CAMPO(c.DiasValidadeCache, p.CacheDiasValidade),
};

constexpr TCopiaConfig<TSEDEXConfig, vero::services::TVozuSedex> kCopiaSEDEX[] = {
    VERO_COPIA_CAMPO(c.Contrato, p.CodContrato),
    VERO_COPIA_CAMPO(c.SenhaSedex, p.Senha),
};

constexpr TCopiaConfig<TConsultaCNPJConfig, vero::services::TDudaRirurizaZEZI> kCopiaCNPJ[] = {
    VERO_COPIA_CAMPO(c.Usuario, p.Usuario),
    VERO_COPIA_CAMPO(c.Senha, p.Senha),
    VERO_COPIA_CAMPO(c.Proxy_Host, p.ProxyHost),
    VERO_COPIA_CAMPO(c.Proxy_Port, p.ProxyPort),
    VERO_COPIA_CAMPO(c.Proxy_User, p.ProxyUser),
    VERO_COPIA_CAMPO(c.Proxy_Pass, p.ProxyPass),
};

}  // namespace

void AplicarConfiguracaoEmail(vero::services::TVozuMail& m, TFrmVeroRevaruz& janela) {
  const TEmailConfig& c = janela.ValoresPaginas().Email;
  CopiarParaComponente(kCopiaEmail, c, m);
  m.Port = vero::rtl::IntToStr(c.Porta);
  m.DefaultCharset = vero::services::MimeCharFromName(c.Codificacao);
  m.SetAttempts(static_cast<uint8_t>(c.AttemptsMail & 0xFF));
  // An ordinal outside the enumeration keeps the default.
  if (c.SSLType >= 0 && c.SSLType < vero::services::kSSLTypeCount)
    m.SSLType = static_cast<vero::services::TSSLType>(c.SSLType);
}

void ConectarEventosEmail(vero::services::TVozuMail& m, TFrmVeroRevaruz& janela) {
  using vero::services::TMailStatus;
  m.OnMailProcess = [&janela](const vero::services::TVozuMail& mail, TMailStatus status) {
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
      janela.GravarLog(mail.LastSmtpError());
      return;
    }
    for (const auto& [s, linha] : kLinhas)
      if (s == status) janela.GravarLog(linha);
  };
  // The window's component decides, not the one the handler is given (a
  // background send runs on a copy of its own).
  m.OnMailException = [&janela, &m](const vero::services::TVozuMail&, const std::exception& e, bool& throwIt) {
    if (!m.UseThread) return;
    throwIt = false;
    janela.EnviarResposta("ERRO: Erro ao Enviar email: (" + std::string(e.what()) + ")");
  };
}

void AplicarConfiguracaoCEP(vero::services::TZaduZEV& cep, TFrmVeroRevaruz& janela) {
  const TCEPConfig& c = janela.ValoresPaginas().CEP;
  // The configuration holds the ordinal; one outside the table chooses no provider.
  const bool valido = c.WebService >= 0 && c.WebService < vero::services::kQuantidadeWebServicesCEP;
  cep.SetWebService(valido ? static_cast<vero::services::TZaduZEVWebService>(c.WebService)
                             : vero::services::TZaduZEVWebService::wsNenhum);
  cep.ChaveAcesso = c.Chave_BuscarCEP;
  AplicarProxy(cep, c);
  if (auto* ibge = janela.Componente<vero::services::TVozuIBGE>("IBGE")) {
    AplicarProxy(*ibge, c);
    ibge->SetIgnorarCaixaEAcentos(c.IBGEAcentos);
    RegistrarTabelaIBGE(AjustesTabelaIBGE(*ibge));
  }
}

void AplicarConfiguracaoNCM(vero::services::TVozuNCMs& ncm, TFrmVeroRevaruz& janela) {
  const TNCMConfig& c = janela.ValoresPaginas().NCM;
  // The cache goes to the configured folder; without one it stays beside
  // the program.
  const std::string pasta = vero::rtl::Trim(c.DirNCMSalvar);
  ncm.CacheArquivo = pasta.empty() ? std::string("VozuNCM.json") : vero::rtl::IncludeTrailingPathDelimiter(pasta) + "VozuNCM.json";
  CopiarParaComponente(kCopiaNCM, c, ncm);
  AplicarProxy(ncm, janela.ValoresPaginas().CEP);
}

void AplicarConfiguracaoSEDEX(vero::services::TVozuSedex& sedex, TFrmVeroRevaruz& janela) {
  CopiarParaComponente(kCopiaSEDEX, janela.ValoresPaginas().SEDEX, sedex);
  AplicarProxy(sedex, janela.ValoresPaginas().CEP);
}

void AplicarConfiguracaoCNPJ(vero::services::TDudaRirurizaZEZI& cnpj, TFrmVeroRevaruz& janela) {
  const TConsultaCNPJConfig& c = janela.ValoresPaginas().ConsultaCNPJ;
  // An ordinal outside the table chooses no provider.
  const bool valido = c.Provedor >= 0 && c.Provedor < vero::services::kQuantidadeProvedoresCNPJ;
  cnpj.Provedor = valido ? static_cast<vero::services::TZadoVUZIZazuvizuZI>(c.Provedor)
                           : vero::services::TZadoVUZIZazuvizuZI::cwsNenhum;
  CopiarParaComponente(kCopiaCNPJ, c, cnpj);
}

namespace {

namespace st = vero::services::statement;

constexpr TCopiaConfig<TExtratoAPIBBConfig, st::TVozuExtratoAPIBB> kCopiaExtratoBB[] = {
    VERO_COPIA_SET(c.ArquivoCertificado, p.SetArquivoCertificado),
    VERO_COPIA_SET(c.ArquivoChavePrivada, p.SetArquivoChavePrivada),
    VERO_COPIA_CAMPO(c.ClientID, p.ClientID),
    VERO_COPIA_CAMPO(c.ClientSecret, p.ClientSecret),
    VERO_COPIA_CAMPO(c.DeveloperApplicationKey, p.DeveloperApplicationKey),
    VERO_COPIA_CAMPO(c.xMCITeste, p.xMCITeste),
};

constexpr TCopiaConfig<TExtratoAPIInterConfig, st::TVozuExtratoAPIInter> kCopiaExtratoInter[] = {
    VERO_COPIA_SET(c.ArquivoCertificado, p.SetArquivoCertificado),
    VERO_COPIA_SET(c.ArquivoChavePrivada, p.SetArquivoChavePrivada),
    VERO_COPIA_CAMPO(c.ClientID, p.ClientID),
    VERO_COPIA_CAMPO(c.ClientSecret, p.ClientSecret),
};

constexpr TCopiaConfig<TExtratoAPISicoobConfig, st::TVozuExtratoAPISicoob> kCopiaExtratoSicoob[] = {
    VERO_COPIA_SET(c.ArquivoCertificado, p.SetArquivoCertificado),
    VERO_COPIA_SET(c.ArquivoChavePrivada, p.SetArquivoChavePrivada),
    VERO_COPIA_CAMPO(c.ClientID, p.ClientID),
};

}  // namespace

void AplicarConfiguracaoExtratoAPI(st::TVozuExtratoAPI& extrato, TFrmVeroRevaruz& janela) {
  AplicarConfiguracaoExtratoAPI(extrato, janela.ValoresPaginas());
}

void AplicarConfiguracaoExtratoAPI(st::TVozuExtratoAPI& extrato, const TMonitorConfig& config) {
  const TExtratoAPIConfig& c = config.ExtratoAPI;
  extrato.Ambiente = IndiceDaConfig(c.Ambiente, st::TVozuExtratoAPIAmbiente::eamProducao);
  extrato.LogArquivo = c.ArqLog;
  extrato.LogNivel = static_cast<uint8_t>(c.NivelLog);
  if (c.BancoConsulta >= 0 && c.BancoConsulta <= st::cMaiorBancoConsulta)
    extrato.SetBancoConsulta(static_cast<st::TVozuExtratoAPIBancoConsulta>(c.BancoConsulta));

  st::TVozuExtratoAPIBancoClass& banco = extrato.Banco();
  if (auto* bb = dynamic_cast<st::TVozuExtratoAPIBB*>(&banco))
    CopiarParaComponente(kCopiaExtratoBB, c.BB, *bb);
  else if (auto* inter = dynamic_cast<st::TVozuExtratoAPIInter*>(&banco))
    CopiarParaComponente(kCopiaExtratoInter, c.Inter, *inter);
  else if (auto* sicoob = dynamic_cast<st::TVozuExtratoAPISicoob*>(&banco))
    CopiarParaComponente(kCopiaExtratoSicoob, c.Sicoob, *sicoob);

  // The look-ups' proxy; the rest of it only when a port is given.
  const TCEPConfig& proxy = config.CEP;
  banco.SetProxyPort(proxy.Proxy_Port);
  if (proxy.Proxy_Port != "0") {
    banco.SetProxyHost(proxy.Proxy_Host);
    banco.SetProxyUser(proxy.Proxy_User);
    banco.SetProxyPass(proxy.Proxy_Pass);
  }
}

}  // namespace vero::monitor
