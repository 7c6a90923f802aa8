#include "monitor/nfe/NFeRespostas.h"

#include "documents/core/vknConversao.h"
#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/nfe/NFeInutilizacao.h"
#include "documents/nfe/NFeRecepcao.h"
#include "documents/nfe/NFeStatusServico.h"
#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/VozuNFeNotasFiscais.h"
#include "documents/nfe/VozuNFeWebServices.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/answer/CamposResposta.h"

namespace vero::monitor::nfe {

namespace conv = vero::documents::vknConversao;

TStatusServicoResposta::TStatusServicoResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TLibNFeServiceResposta("Status", tipo, codificacao) {}

// Each list holds the record's own keys; the shared ones are the base's.
namespace campos_status {

using T = TStatusServicoResposta;
using O = vero::documents::nfe::TNFeStatusServico;

constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::TMed, &O::TMed>("TMed"),
    Campo<&T::DhRetorno, &O::dhRetorno>("DhRetorno", cTipoTDateTime),
    Campo<&T::XObs, &O::xObs>("XObs"),
};

}  // namespace campos_status

void TStatusServicoResposta::Processar(vero::documents::nfe::TVozuNFe& nfe) {
  const auto& s = nfe.WebServices().StatusServico();
  PreencherComuns(s);
  DhRecbto = s.dhRecbto;
  PreencherCampos(*this, campos_status::kCampos, s);
}

const TRttiClass& TStatusServicoResposta::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_status::kCampos);
  static constexpr TRttiClass cClasse{&TLibNFeServiceResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

TInutilizarNFeResposta::TInutilizarNFeResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TLibNFeServiceResposta("Inutilizacao", tipo, codificacao) {}

namespace campos_inutilizacao {

using T = TInutilizarNFeResposta;
using O = vero::documents::nfe::TNFeInutilizacao;

constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::NProt, &O::nProt>("NProt"),
    SoPublicado<&T::NomeArquivo, O>("NomeArquivo"),
    SoPublicado<&T::Xml, O>("Xml"),
};

}  // namespace campos_inutilizacao

void TInutilizarNFeResposta::Processar(vero::documents::nfe::TVozuNFe& nfe) {
  const auto& s = nfe.WebServices().Inutilizacao();
  PreencherComuns(s);
  DhRecbto = s.dhRecbto;
  PreencherCampos(*this, campos_inutilizacao::kCampos, s);
  // Only a voided (or already voided) range has a processed document.
  if (s.cStat == 102 || s.cStat == 563) {
    NomeArquivo = s.NomeArquivo;
    Xml = s.ProcInutNFe;
  }
}

const TRttiClass& TInutilizarNFeResposta::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_inutilizacao::kCampos);
  static constexpr TRttiClass cClasse{&TLibNFeServiceResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

TEnvioResposta::TEnvioResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TLibNFeServiceResposta("Envio", tipo, codificacao) {}

namespace campos_envio {

using T = TEnvioResposta;
using O = vero::documents::nfe::TNFeRecepcao;

constexpr TCampoResposta<O> kCampos[] = {
    Campo<&T::NProt, &O::Protocolo>("NProt"),
    Campo<&T::NRec, &O::Recibo>("NRec"),
    Campo<&T::TMed, &O::TMed>("TMed"),
    SoPublicado<&T::Retorno, O>("Retorno"),
};

}  // namespace campos_envio

void TEnvioResposta::Processar(vero::documents::nfe::TVozuNFe& nfe) {
  auto& s = nfe.WebServices().Enviar();
  PreencherComuns(s);
  DhRecbto = s.dhRecbto;
  PreencherCampos(*this, campos_envio::kCampos, s);
  Retorno.reset();
  auto& notas = nfe.NotasFiscais();
  if (!s.Sincrono || notas.Count() == 0) return;
  auto& nota = notas.Items(0);
  const auto& p = nota.NFe().procNFe;
  if (vero::rtl::Trim(p.nProt).empty()) return;
  // The note's own protocol, not a receipt's: its record's list reads the
  // receipt's protocol item, so this copy stays by hand.
  Retorno = std::make_unique<dfe::TRetornoItemResposta>(
      "NFe" + vero::rtl::IntToStr(vero::documents::ExtrairNumeroChaveAcesso(p.chNFe)), Tipo(), Codificacao());
  Retorno->Id = "ID" + p.nProt;
  Retorno->tpAmb = conv::TpAmbToStr(p.tpAmb);
  Retorno->verAplic = p.verAplic;
  Retorno->chDFe = p.chNFe;
  Retorno->dhRecbto = p.dhRecbto;
  Retorno->nProt = p.nProt;
  Retorno->digVal = p.digVal;
  Retorno->cStat = p.cStat;
  Retorno->xMotivo = p.xMotivo;
  Retorno->XML = p.XML_Prot;
  Retorno->NomeArq = nota.NomeArq();
}

const TRttiClass& TEnvioResposta::StaticClassInfo() {
  static constexpr auto cPropriedades = PropriedadesDe(campos_envio::kCampos);
  static constexpr TRttiClass cClasse{&TLibNFeServiceResposta::StaticClassInfo, cPropriedades};
  return cClasse;
}

const TRttiClass& TPathNFeResposta::StaticClassInfo() {
  using T = TPathNFeResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::Arquivo>("Arquivo"),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

TEnvioRetornoResposta::TEnvioRetornoResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
    : TVozuLibRespostaBase("Resposta", tipo, codificacao),
      EnvioResposta(std::make_unique<TEnvioResposta>(tipo, codificacao)) {}

void TEnvioRetornoResposta::Processar(vero::documents::nfe::TVozuNFe& nfe) {
  EnvioResposta->Processar(nfe);
  RetornoResposta.reset();
  NFe_Arq.Clear();
  auto& ws = nfe.WebServices();
  const std::string recibo = ws.Enviar().Recibo();
  if (recibo.empty()) return;
  auto& retorno = ws.Retorno();
  RetornoResposta = std::make_unique<dfe::TRetornoResposta>("NFe", Tipo(), Codificacao());
  RetornoResposta->Processar(retorno.Retorno(), retorno.Recibo(), retorno.Msg, retorno.Protocolo, retorno.ChaveNFe);
  auto& notas = nfe.NotasFiscais();
  const auto& protocolos = retorno.Retorno().ProtDFe;
  for (int i = 0; i < protocolos.Count(); ++i) {
    const std::string id = "NFe" + protocolos.Items(i).chDFe;
    for (int j = 0; j < notas.Count(); ++j) {
      auto& nota = notas.Items(j);
      if (nota.NFe().infNFe.Id != id) continue;
      auto arq = std::make_unique<TPathNFeResposta>(
          "NFe_Arq" + vero::rtl::IntToStr(vero::documents::ExtrairNumeroChaveAcesso(protocolos.Items(i).chDFe)),
          Tipo(), Codificacao());
      arq->Arquivo = nota.NomeArq();
      NFe_Arq.Add(std::move(arq));
    }
  }
}

const TRttiClass& TEnvioRetornoResposta::StaticClassInfo() {
  using T = TEnvioRetornoResposta;
  static constexpr TRttiProperty cPropriedades[] = {
      Publicado<&T::EnvioResposta>("EnvioResposta"),
      Publicado<&T::NFe_Arq>("NFe_Arq"),
      Publicado<&T::RetornoResposta>("RetornoResposta"),
  };
  static constexpr TRttiClass cClasse{&TVozuLibRespostaBase::StaticClassInfo, cPropriedades};
  return cClasse;
}

}  // namespace vero::monitor::nfe
