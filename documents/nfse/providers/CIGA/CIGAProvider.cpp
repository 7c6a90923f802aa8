#include "documents/nfse/providers/CIGA/CIGAProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

namespace {

using leitura::Filho;
using leitura::Texto;

namespace pv = provedor;
using TI = TTipoIni;
using WS = TConfigWebServices;
using conv::TMetodo;

constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::NomeAtributoVersao>(), "versao"),
};

// Header and message each in a CDATA section, in an operation element the
// envelope declares the ABRASF service namespace for.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view elemento, std::string_view acao, std::string_view resposta) {
  return {.Metodo = m, .Operacao = elemento, .Sufixo = "Request", .Prefixo = "nfse",
          .NameSpace = TLocalNameSpace::NoEnvelope, .ArgCabecalho = "nfseCabecMsg", .ArgMensagem = "nfseDadosMsg",
          .Forma = TFormaMensagem::CDATA, .Acao = TFormaAcao::Modelo, .TextoAcao = acao, .Resposta1 = "outputXML",
          .Resposta2 = resposta};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "RecepcionarLoteRps", "{NameSpace}/RecepcionarLoteRps", "EnviarLoteRpsResposta"),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRps", "{NameSpace}/ConsultarLoteRps", "ConsultarLoteRpsResposta"),
    Op(TMetodo::tmConsultarSituacao, "ConsultarSituacaoLoteRps", "{NameSpace}/ConsultarSituacaoLoteRps",
       "ConsultarSituacaoLoteRpsResposta"),
    // The element says "Rps", the action "PorRps".
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNfseRps", "{NameSpace}/ConsultarNfsePorRps", "ConsultarNfseRpsResposta"),
    Op(TMetodo::tmConsultarNFSe, "ConsultarNfse", "{NameSpace}/ConsultarNfse", "ConsultarNfseResposta"),
    Op(TMetodo::tmCancelarNFSe, "CancelarNfse", "{NameSpace}/CancelarNfse", "CancelarNfseResposta"),
};
constexpr TLimpeza kLimpeza[] = {
    // An error page, with any status, is the text of its error division.
    {TPassoLimpeza::PaginaParaMensagem, "<div class=\"error\">", "</div>", "<!DOCTYPE html>"},
    {TPassoLimpeza::Base},
    {TPassoLimpeza::ParseText},
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceServicoABRASF,
    .NameSpaceHomologacao = kNameSpaceServicoABRASF,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
    .QualquerCodigoHTTP = true,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve100};

constexpr TRetornoEsperado kRetornos[] = {{TServicoNFSe::CancelaNFSe, "Cancelamento|RetCancelamento"}};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoCIGA{
    .WebServices = kWebServices,
    .DefinirNameSpace = true,
    .NameSpaceMensagens = kNameSpaceABRASFv2,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_CIGA",
    .Leitor = "TNFSeR_CIGA",
    .CabecalhoPadrao = true,
    .Retornos = kRetornos,
};

void TVozuNFSeProviderCIGA::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
  if (raiz == nullptr) return;
  ProcessarMensagemErros(raiz, AResposta, "ListaMensagemRetorno", "MensagemRetorno");
  AResposta.Sucesso = AResposta.Erros().Count() == 0;
  TVozuXmlNode* canc = Filho(raiz, "Cancelamento");
  if (canc == nullptr) canc = Filho(raiz, "RetCancelamento");
  if (canc == nullptr) {
    AdicionarErro(AResposta, "X209", "Retorno do Cancelamento não encontrado.");
    AResposta.Sucesso = false;
    return;
  }
  if (TVozuXmlNode* nfse = Filho(canc, "NfseCancelamento")) canc = nfse;
  TRetCancelamento& ret = AResposta.RetCancelamento();
  const auto data = [](const TVozuXmlNode* no, std::string_view nome) -> vero::rtl::TDateTime {
    const TVozuXmlNode* f = Filho(no, nome);
    return f == nullptr ? 0 : LerConteudoTag(f, TFormatoCampo::fcDataHora).AsDateTime();
  };
  ret.DataHora = data(canc, "DataHoraCancelamento");
  if (ret.DataHora == 0) ret.DataHora = data(canc, "DataHora");
  const std::string idAttr = GetConfigAssinar().AtributoIdDoProvedor ? GetConfigGeral().NomeAtributoId : "ID";
  TVozuXmlNode* pedido = Filho(Filho(canc, "Pedido"), "InfPedidoCancelamento");
  // Without the request the record's request part stays empty.
  if (pedido != nullptr) {
    TPedidoCancelamento& p = ret.Pedido();
    if (const TVozuXmlAttribute* a = pedido->Attributes().Find(idAttr)) p.InfID.ID = a->Content();
    p.CodCancel = Texto(pedido, "CodigoCancelamento");
    const TVozuXmlNode* id = Filho(pedido, "IdentificacaoNfse");
    p.IdentificacaoNfse.NumeroNFSe = Texto(id, "Numero");
    p.IdentificacaoNfse.CNPJ = Texto(id, "Cnpj");
    p.IdentificacaoNfse.InscricaoMunicipal = Texto(id, "InscricaoMunicipal");
    p.IdentificacaoNfse.CodigoMunicipio = Texto(id, "CodigoMunicipio");
  }
  if (const TVozuXmlNode* conf = Filho(canc, "InfConfirmacaoCancelamento")) {
    ret.Sucesso = Texto(conf, "Sucesso");
    ret.DataHora = data(conf, "DataHora");
  }
}

}  // namespace vero::documents::nfse
