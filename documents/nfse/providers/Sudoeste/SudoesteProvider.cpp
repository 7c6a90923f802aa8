#include "documents/nfse/providers/Sudoeste/SudoesteProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

namespace {

using leitura::Filho;
using leitura::Texto;

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using MD = TConfigMsgDados;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, Membro<&G::CancelamentoComMotivo>(), "1"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::FaixaComNumeroFinal>(), "1"),
};
constexpr TDescricaoCampo<WS> kWebServices202[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.02"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.02"),
};
// The header of the 2.02 versions, which 3.02 keeps.
constexpr TDescricaoCampo<MD> kMsgDados202[] = {
    pv::Valor<MD>(TI::Texto, Membro<&MD::Cabecalho>(),
                  "<cabecalho versao=\"2.02\" xmlns=\"http://www.abrasf.org.br/nfse.xsd\">"
                  "<versaoDados>2.02</versaoDados></cabecalho>"),
};

// The answer under the operation's "...Return"; no action.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view retorno,
                           std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "def", .NameSpace = TLocalNameSpace::NoEnvelope,
          .ArgCabecalho = "Nfsecabecmsg", .ArgMensagem = "Nfsedadosmsg", .Forma = TFormaMensagem::Escapada,
          .Acao = TFormaAcao::Nenhuma, .Resposta1 = retorno, .Resposta2 = resposta};
}

}  // namespace

extern const TOperacaoSoap kOperacoesSudoeste[10] = {
    Op(TMetodo::tmRecepcionar, "RecepcionarLoteRps", "RecepcionarLoteRpsReturn", "EnviarLoteRpsResposta"),
    Op(TMetodo::tmRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "RecepcionarLoteRpsSincronoReturn",
       "EnviarLoteRpsSincronoResposta"),
    Op(TMetodo::tmGerar, "GerarNfse", "GerarNfseReturn", "GerarNfseResposta"),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsReturn", "ConsultarLoteRpsResposta"),
    Op(TMetodo::tmConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", "ConsultarNfsePorFaixaReturn",
       "ConsultarNfseFaixaResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps", "ConsultarNfsePorRpsReturn", "ConsultarNfseRpsResposta"),
    Op(TMetodo::tmConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado", "ConsultarNfseServicoPrestadoReturn",
       "ConsultarNfseServicoPrestadoResposta"),
    Op(TMetodo::tmConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado", "ConsultarNfseServicoTomadoReturn",
       "ConsultarNfseServicoTomadoResposta"),
    Op(TMetodo::tmCancelarNFSe, "CancelarNfse", "CancelarNfseReturn", "CancelarNfseResposta"),
    Op(TMetodo::tmSubstituirNFSe, "SubstituirNfse", "SubstituirNfseReturn", "SubstituirNfseResposta"),
};

// The service puts a marker before its XML.
extern const TLimpeza kLimpezaSudoeste[7] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::Substituir, "@@RETORNO", ""},
    {TPassoLimpeza::Aparar},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::RemoverEspacosEntreTags},
    {TPassoLimpeza::RemoverPrefixosDesnecessarios},
};

namespace {

constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceSudoeste,
    .NameSpaceHomologacao = kNameSpaceSudoeste,
    .Operacoes = kOperacoesSudoeste,
    .Limpeza = kLimpezaSudoeste,
};
constexpr TVersaoNFSe kVersoes202[] = {TVersaoNFSe::ve202};

// The first of the two names that has a text.
std::string TextoOu(const TVozuXmlNode* no, std::string_view nome, std::string_view alternativo) {
  std::string t = Texto(no, nome);
  return t.empty() ? Texto(no, alternativo) : t;
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoSudoeste202{
    .Geral = kGeral,
    .WebServices = kWebServices202,
    .MsgDados = kMsgDados202,
    .Versoes = kVersoes202,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Sudoeste202",
    .Leitor = "TNFSeR_ABRASFv2",
};

void TVozuNFSeProviderSudoeste202::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                                          const std::string& ALista, const std::string&) {
  if (ARaiz == nullptr) return;
  TVozuXmlNode* no = Filho(ARaiz, ALista);
  if (no == nullptr) no = ARaiz;
  std::vector<TVozuXmlNode*> mensagens = no->ChildNodes().FindAllLocal("Erro");
  if (mensagens.empty()) mensagens.push_back(no);
  for (TVozuXmlNode* m : mensagens) {
    const TVozuXmlNode* fonte = Filho(m, "MensagemRetorno");
    if (fonte == nullptr) fonte = m;
    const std::string codigo = TextoOu(fonte, "Codigo", "ErroID");
    const std::string descricao = TextoOu(fonte, "Mensagem", "ErroMensagem");
    const std::string correcao = TextoOu(fonte, "Correcao", "ErroSolucao");
    if (codigo.empty() && descricao.empty() && correcao.empty()) continue;
    TNFSeEventoCollectionItem& e = *AResposta.Erros().New();
    e.Codigo = codigo;
    e.Descricao = descricao;
    e.Correcao = correcao;
  }
}

}  // namespace vero::documents::nfse
