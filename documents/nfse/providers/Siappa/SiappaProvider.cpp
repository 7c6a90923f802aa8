#include "documents/nfse/providers/Siappa/SiappaProvider.h"

#include <exception>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
namespace fnd = vero::foundation;
using TI = TTipoIni;
using G = TConfigGeral;
using A = TVozuNFSeXAutenticacao;
using S = TVozuNFSeXServicosDispobilizados;
using P = TVozuNFSeXParticularidades;
using SC = TConfigSchemas;
using conv::TMetodo;
using leitura::Elemento;
using leitura::Filho;
using leitura::Texto;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "2"),  // meLoteSincrono
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerLoginSenha>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerChaveAutorizacao>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteAssincrono>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::CancelarNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::GerarToken>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &P::PermiteTagOutrasInformacoes>(), "1"),
};
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "0"),
};

// The message straight in "<procedure>.Execute", whose default namespace is
// the service's; no action; the answer the response element itself.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view execute, std::string_view resposta) {
  return {.Metodo = m, .Operacao = execute, .NameSpace = TLocalNameSpace::PadraoNoElemento,
          .Forma = TFormaMensagem::Direta, .Acao = TFormaAcao::Nenhuma, .Resposta1 = resposta};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionarSincrono, "ws_gera_nfse_token.Execute", "ws_gera_nfse_token.ExecuteResponse"),
    Op(TMetodo::tmConsultarNFSe, "ws_consulta_nfse_token.Execute", "ws_consulta_nfse_token.ExecuteResponse"),
    Op(TMetodo::tmCancelarNFSe, "ws_cancela_nfse_token.Execute", "ws_cancela_nfse_token.ExecuteResponse"),
    Op(TMetodo::tmGerarToken, "ws_gera_token.Execute", "ws_gera_token.ExecuteResponse"),
};
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::RemoverEspacosEntreTags},
    {TPassoLimpeza::LimparTextoRetorno},
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = "issqnwebev3v2",
    .NameSpaceHomologacao = "issqnwebev3v2",
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
    // Every message carries the password and the token.
    .SegredosNaMensagem = true,
};

constexpr auto Erro = &TVozuNFSeXProvider::AdicionarErro;

std::string Formatar(vero::rtl::TDateTime d, const char* formato) { return vero::rtl::FormatDateTime(formato, d); }

vero::rtl::TDateTime DataHora(const TVozuXmlNode* no, std::string_view nome, std::string_view formato) {
  return fnd::TextoParaDataFormato(Texto(no, nome), formato);
}

constexpr const char* kSemInformacoes = "Erro de Conexão: Webservice não retornou informações";

}  // namespace

extern const TDefinicaoProvedor kDefinicaoSiappa{
    .Geral = kGeral,
    .Schemas = kSchemas,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Siappa",
    .Leitor = "TNFSeR_Siappa",
};

std::string TVozuNFSeProviderSiappa::GetOpcaoExecucao() {
  return GetConfigGeral().Ambiente == VozuDFeConversao::TVozuTipoAmbiente::taHomologacao ? "T" : "D";
}

void TVozuNFSeProviderSiappa::Preparar(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) {
  if (AServico == TServicoNFSe::GerarToken)
    return PrepararGerarToken(static_cast<TNFSeGerarTokenResponse&>(AResposta));
  TVozuNFSeProviderSiappaBase::Preparar(AServico, AResposta);
}

void TVozuNFSeProviderSiappa::TratarRetorno(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) {
  if (AServico == TServicoNFSe::GerarToken)
    return TratarRetornoGerarToken(static_cast<TNFSeGerarTokenResponse&>(AResposta));
  TVozuNFSeProviderSiappaBase::TratarRetorno(AServico, AResposta);
}

std::string TVozuNFSeProviderSiappa::TratarQuebraDeLinha(const std::string& ATexto, const std::string&) {
  if (vero::rtl::Trim(ATexto).empty()) return ATexto;
  std::string t = fnd::ChangeLineBreak(ATexto, "&#10;");
  t = vero::rtl::StringReplace(t, "&amp;amp;", "&amp;", vero::rtl::rfReplaceAll);
  return vero::rtl::StringReplace(t, "&amp;#10;", "&#10;", vero::rtl::rfReplaceAll);
}

void TVozuNFSeProviderSiappa::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                                     const std::string& AElemento, const std::string& AMensagem) {
  if (ARaiz == nullptr) return;
  for (const TVozuXmlNode* item : ARaiz->ChildNodes().FindAllLocal(AElemento)) {
    std::string status = Texto(item, AMensagem + "_out_status_retorno");
    if (status.empty()) status = Texto(item, AMensagem + "_out_token");
    if (status.empty()) status = "N";
    if (status != "N") continue;
    TNFSeEventoCollectionItem& e = *AResposta.Erros().New();
    e.Codigo = Texto(item, AMensagem + "_out_codigo_retorno");
    e.Descricao = Texto(item, AMensagem + "_out_msg_retorno");
    e.Correcao.clear();
  }
}

std::string TVozuNFSeProviderSiappa::Credenciais(const std::string& APrefixo) {
  const auto& emitente = Componente().Configuracoes().Geral().Emitente();
  return Elemento(APrefixo + "_prest_insc_seq", emitente.WSUser) +
         Elemento(APrefixo + "_prest_cnpj", fnd::OnlyNumber(emitente.CNPJ)) +
         Elemento(APrefixo + "_prest_ws_senha", emitente.WSSenha) +
         Elemento(APrefixo + "_prest_ws_token", emitente.WSChaveAutoriz);
}

std::string TVozuNFSeProviderSiappa::PrepararRpsParaLote(const std::string& AXml) {
  size_t fim = AXml.size();
  while (fim > 0 && (AXml[fim - 1] == '\n' || AXml[fim - 1] == '\r')) --fim;
  return AXml.substr(0, fim);
}

void TVozuNFSeProviderSiappa::PrepararEmitir(TNFSeEmiteResponse& AResposta) {
  TVozuNFSeProviderSiappaBase::PrepararEmitir(AResposta);
  TNotasFiscais& notas = Componente().NotasFiscais();
  for (int i = 0; i < notas.Count(); ++i) {
    TNotaFiscal& nota = notas.Items(i);
    if (nota.XmlRps.empty()) continue;
    const std::string xml = nota.XmlRps;
    nota.XmlRps = MascararSegredos(&Componente(), xml);
    SalvarXmlRps(nota, nota.NFSe().IdentificacaoRps.Numero + nota.NFSe().IdentificacaoRps.Serie);
    nota.XmlRps = xml;
  }
}

void TVozuNFSeProviderSiappa::GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) {
  AResposta.SetXmlEnvio(AParams.Xml);
}

void TVozuNFSeProviderSiappa::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
    if (raiz == nullptr) return;
    ProcessarMensagemErros(raiz, AResposta, "Sdt_ws_001_out_gera_nfse_token", "ws_001");
    const TVozuXmlNode* saida = Filho(raiz, "Sdt_ws_001_out_gera_nfse_token");
    if (saida == nullptr) return;
    AResposta.NumeroNota = Texto(saida, "ws_001_out_nfse_numero");
    AResposta.Data = DataHora(saida, "ws_001_out_nfse_data_hora", "DD/MM/YYYY HH:NN:SS");
    AResposta.CodigoVerificacao = Texto(saida, "ws_001_out_nfse_cod_validacao");
    AResposta.Link = Texto(saida, "ws_001_out_nfse_url_emissao");
  } catch (const std::exception& e) {
    Erro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

void TVozuNFSeProviderSiappa::PrepararConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) {
  const TInfConsultaNFSe& inf = AResposta.InfConsultaNFSe();
  const auto& emitente = Componente().Configuracoes().Geral().Emitente();
  if (inf.DataInicial == 0) return Erro(AResposta, "X115", "Data Inicial não informada.");
  if (inf.NumeroIniNFSe.empty()) return Erro(AResposta, "X108", "Número da NFSe não informado.");
  if (inf.CodServ.empty()) return Erro(AResposta, "X123", "Código do Serviço não informado.");
  if (inf.CodVerificacao.empty()) return Erro(AResposta, "X117", "Código de Verificação/Validação não informado.");
  if (emitente.WSUser.empty()) return Erro(AResposta, "X119", "Emitente.WSUser não informado.");
  if (emitente.WSSenha.empty()) return Erro(AResposta, "X120", "Emitente.WSSenha não informada.");
  AResposta.Metodo = TMetodo::tmConsultarNFSe;
  AResposta.SetXmlEnvio("<Sdt_ws_003_in_cons_nfse_token>" + Credenciais("ws_003_in") +
                        Elemento("ws_003_in_nfse_ano", Formatar(inf.DataInicial, "yyyy")) +
                        Elemento("ws_003_in_nfse_mes", Formatar(inf.DataInicial, "mm")) +
                        Elemento("ws_003_in_nfse_numero", inf.NumeroIniNFSe) +
                        Elemento("ws_003_in_nfse_cod_especie", "10") +
                        Elemento("ws_003_in_nfse_cod_atividade", inf.CodServ) +
                        Elemento("ws_003_in_nfse_cod_validacao", inf.CodVerificacao) +
                        Elemento("ws_003_in_nfse_opcao_envio_e_mail", "N") +
                        Elemento("ws_003_in_opcao_execucao", GetOpcaoExecucao()) + "</Sdt_ws_003_in_cons_nfse_token>");
}

void TVozuNFSeProviderSiappa::TratarRetornoConsultaNFSeporNumero(TNFSeConsultaNFSeResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
    if (raiz == nullptr) return;
    ProcessarMensagemErros(raiz, AResposta, "Sdt_ws_003_out_cons_nfse_token", "ws_003");
    const std::vector<TVozuXmlNode*> saidas = raiz->ChildNodes().FindAllLocal("Sdt_ws_003_out_cons_nfse_token");
    if (saidas.empty()) return Erro(AResposta, "X999", kSemInformacoes);
    for (TVozuXmlNode* saida : saidas) {
      const std::string numero = Texto(saida, "ws_003_out_nfse_numero");
      TNotaFiscal& nota = CarregarXmlNfse(Componente().NotasFiscais().FindByNFSe(numero), *saida);
      AResposta.NumeroNota = numero;
      AResposta.Data = DataHora(saida, "ws_003_out_nfse_data_hora", "DD/MM/YYYY HH:NN:SS");
      AResposta.Link = vero::rtl::StringReplace(Texto(saida, "ws_003_out_nfse_url_emissao"), "&amp;", "&",
                                                vero::rtl::rfReplaceAll);
      TNFSe& n = nota.NFSe();
      if (n.Numero.empty()) n.Numero = AResposta.NumeroNota;
      if (n.Link.empty()) n.Link = AResposta.Link;
      if (n.CodigoVerificacao.empty()) n.CodigoVerificacao = Texto(saida, "ws_003_out_nfse_cod_validacao");
      const bool cancelada =
          Texto(saida, "ws_003_out_msg_retorno").find("nfs-e de teste está cancelada") != std::string::npos;
      n.StatusRps = cancelada ? TStatusRPS::srCancelado : TStatusRPS::srNormal;
      n.SituacaoNfse = cancelada ? TStatusNFSe::snCancelado : TStatusNFSe::snNormal;
    }
  } catch (const std::exception& e) {
    Erro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

void TVozuNFSeProviderSiappa::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  const auto& emitente = Componente().Configuracoes().Geral().Emitente();
  if (inf.DataEmissaoNFSe == 0) return Erro(AResposta, "X122", "Data Emissão da NFSe não informada.");
  if (inf.NumeroNFSe.empty()) return Erro(AResposta, "X108", "Número da NFSe não informado.");
  if (inf.CodServ.empty()) return Erro(AResposta, "X123", "Código do Serviço não informado.");
  if (inf.CodVerificacao.empty()) return Erro(AResposta, "X117", "Código de Verificação/Validação não informado.");
  if (emitente.WSUser.empty()) return Erro(AResposta, "X119", "Emitente.WSUser não informado.");
  if (emitente.WSSenha.empty()) return Erro(AResposta, "X120", "Emitente.WSSenha não informada.");
  AResposta.SetXmlEnvio("<Sdt_ws_002_in_canc_nfse_token>" + Credenciais("ws_002_in") +
                        Elemento("ws_002_in_nfse_ano", Formatar(inf.DataEmissaoNFSe, "yyyy")) +
                        Elemento("ws_002_in_nfse_mes", Formatar(inf.DataEmissaoNFSe, "mm")) +
                        Elemento("ws_002_in_nfse_numero", inf.NumeroNFSe) +
                        Elemento("ws_002_in_nfse_cod_especie", "10") +
                        Elemento("ws_002_in_nfse_cod_atividade", inf.CodServ) +
                        Elemento("ws_002_in_nfse_cod_validacao", inf.CodVerificacao) +
                        Elemento("ws_002_in_opcao_execucao", GetOpcaoExecucao()) + "</Sdt_ws_002_in_canc_nfse_token>");
}

void TVozuNFSeProviderSiappa::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
    if (raiz == nullptr) return;
    ProcessarMensagemErros(raiz, AResposta, "Sdt_ws_002_out_canc_nfse_token", "ws_002");
    const TVozuXmlNode* saida = Filho(raiz, "Sdt_ws_002_out_canc_nfse_token");
    if (saida == nullptr) return Erro(AResposta, "X999", kSemInformacoes);
    TRetCancelamento& ret = AResposta.RetCancelamento();
    ret.MSgCanc = Texto(saida, "ws_002_out_msg_retorno");
    // Today by the component's clock, without the time of day.
    if (Texto(saida, "ws_002_out_status_retorno") == "S") ret.DataHora = vero::rtl::DateOf(Agora());
  } catch (const std::exception& e) {
    Erro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

void TVozuNFSeProviderSiappa::PrepararGerarToken(TNFSeGerarTokenResponse& AResposta) {
  AResposta.Clear();
  const auto& emitente = Componente().Configuracoes().Geral().Emitente();
  if (emitente.WSUser.empty()) return Erro(AResposta, "X119", "Emitente.WSUser não informado.");
  if (emitente.WSSenha.empty()) return Erro(AResposta, "X120", "Emitente.WSSenha não informada.");
  AResposta.SetXmlEnvio(Elemento("Ws_000_in_prest_insc_seq", emitente.WSUser) +
                        Elemento("Ws_000_in_prest_cnpj", fnd::OnlyNumber(emitente.CNPJ)) +
                        Elemento("Ws_000_in_prest_ws_senha", emitente.WSSenha) +
                        Elemento("Ws_000_in_opc_execucao", GetOpcaoExecucao()));
}

void TVozuNFSeProviderSiappa::TratarRetornoGerarToken(TNFSeGerarTokenResponse& AResposta) {
  if (AResposta.XmlRetorno().empty()) return Erro(AResposta, "X201", "WebService retornou um XML vazio.");
  try {
    TVozuXmlDocument doc;
    doc.LoadFromXml("<retorno>" + fnd::RemoverDeclaracaoXML(AResposta.XmlRetorno()) + "</retorno>");
    TVozuXmlNode* raiz = doc.Root();
    ProcessarMensagemErros(raiz, AResposta, "ws_gera_token.ExecuteResponse", "Ws_000");
    const TVozuXmlNode* resposta = Filho(raiz, "ws_gera_token.ExecuteResponse");
    if (resposta == nullptr) return Erro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
    AResposta.Token = Texto(resposta, "Ws_000_out_token");
    AResposta.DataExpiracao = DataHora(resposta, "Ws_000_out_data_expiracao", "DD/MM/YYYY HH:NN");
  } catch (const std::exception& e) {
    Erro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

}  // namespace vero::documents::nfse
