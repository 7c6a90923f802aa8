#include "documents/mdfe/VozuMDFeEventoClass.h"

#include "documents/core/vknConversao.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::mdfe {

namespace {

using E = TVozuTipoEvento;

constexpr struct {
  E tipo;
  const char* descricao;
} kDescricoes[] = {
    {E::teCCe, "Carta de Correcao"},
    {E::teCancelamento, "Cancelamento"},
    {E::teManifDestConfirmacao, "Confirmacao da Operacao"},
    {E::teManifDestCiencia, "Ciencia da Operacao"},
    {E::teManifDestDesconhecimento, "Desconhecimento da Operacao"},
    {E::teManifDestOperNaoRealizada, "Operacao nao Realizada"},
    {E::teEncerramento, "Encerramento"},
    {E::teEPEC, "EPEC"},
    {E::teEPECNFe, "EPEC"},
    {E::teInclusaoCondutor, "Inclusao Condutor"},
    {E::teMultiModal, "Registro Multimodal"},
    {E::teRegistroPassagem, "Registro de Passagem"},
    {E::teRegistroPassagemBRId, "Registro de Passagem BRId"},
    {E::teRegistroCTe, "CT-e Autorizado para NF-e"},
    {E::teRegistroPassagemNFeCancelado, "Registro de Passagem para NF-e Cancelado"},
    {E::teRegistroPassagemNFeRFID, "Registro de Passagem para NF-e RFID"},
    {E::teCTeCancelado, "CT-e Cancelado"},
    {E::teMDFeCancelado, "MDF-e Cancelado"},
    {E::teMDFeCancelado2, "MDF-e Cancelado"},
    {E::teVistoriaSuframa, "Vistoria SUFRAMA"},
    {E::teConfInternalizacao, "Confirmacao de Internalizacao da Mercadoria na SUFRAMA"},
    {E::teCTeAutorizado, "CT-e Autorizado"},
    {E::teMDFeAutorizado, "MDF-e Autorizado"},
    {E::teMDFeAutorizado2, "MDF-e Autorizado"},
    {E::teInclusaoDFe, "Inclusao DF-e"},
    {E::tePagamentoOperacao, "Pagamento Operacao MDF-e"},
    {E::teEncerramentoFisco, "Encerramento Fisco"},
    {E::teConfirmaServMDFe, "Confirmacao Servico Transporte"},
    {E::teAlteracaoPagtoServMDFe, "Alteracao Pagamento Servico MDFe"},
};

}  // namespace

std::string DescricaoTipoEventoMDFe(TVozuTipoEvento ATipo) {
  for (const auto& d : kDescricoes)
    if (d.tipo == ATipo) return d.descricao;
  return {};
}

int32_t TInfEvento::GetcOrgao() const {
  if (cOrgao != 0) return cOrgao;
  return vero::rtl::StrToIntDef(chMDFe.substr(0, 2), 0);
}

std::string TInfEvento::TipoEvento() const { return vknConversao::TpEventoToStr(tpEvento); }

std::string TInfEvento::DescricaoEvento() const { return DescricaoTipoEventoMDFe(tpEvento); }

void CopiarInfPag(const TinfPagCollectionItem& o, TinfPagCollectionItem& d) {
  d.xNome = o.xNome;
  d.CNPJCPF = o.CNPJCPF;
  d.idEstrangeiro = o.idEstrangeiro;
  d.vContrato = o.vContrato;
  d.indAltoDesemp = o.indAltoDesemp;
  d.indPag = o.indPag;
  d.vAdiant = o.vAdiant;
  d.indAntecipaAdiant = o.indAntecipaAdiant;
  d.tpAntecip = o.tpAntecip;
  for (int i = 0; i < o.Comp.Count(); ++i) {
    TCompCollectionItem& c = *d.Comp.New();
    c.tpComp = o.Comp.Items(i)->tpComp;
    c.vComp = o.Comp.Items(i)->vComp;
    c.xComp = o.Comp.Items(i)->xComp;
  }
  if (o.indPag == TIndPag::ipPrazo)
    for (int i = 0; i < o.infPrazo.Count(); ++i) {
      TInfPrazoCollectionItem& p = *d.infPrazo.New();
      p.nParcela = o.infPrazo.Items(i)->nParcela;
      p.dVenc = o.infPrazo.Items(i)->dVenc;
      p.vParcela = o.infPrazo.Items(i)->vParcela;
    }
  d.infBanc = o.infBanc;
}

}  // namespace vero::documents::mdfe
