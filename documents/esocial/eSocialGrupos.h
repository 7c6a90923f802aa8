/*
 * Declares one writer object that an event builds around its generator and then calls group by
 * group, in the order its layout needs. Most methods take a piece of the model by constant
 * reference and put out a complete element; flags and group names adapt it to the event at hand.
 * The object keeps only the generator reference and three settings fixed at construction, so one
 * call affects the next only through what has been written.
 */
#pragma once
// The group writers the eSocial events share. They write into the event's
// generator from the rows of eSocialGruposCampos*.h; what is code here is
// only which rows and groups apply. Nothing raises: every check is an
// alert of the generator.

#include <string_view>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/xml/Gerador.h"
#include "documents/esocial/eSocialEventoBase.h"
#include "documents/esocial/eSocialModelo.h"
#include "documents/esocial/eSocialModeloFolha.h"
#include "documents/esocial/eSocialModeloTrabalhador.h"

namespace vero::documents::esocial {

// Does not own the generator, which must stay alive as long as this object. The reference member
// also means that an object can be copied but not assigned, and a copy writes into the same
// generator.
class TGruposeSocial {
 public:
  // What an event's writers read: its generator and layout version, and
  // the component's environment and employer kind.
  TGruposeSocial(TGerador& AGerador, TVersaoeSocial AVersaoDF, TEmpregador ATipoEmpregador,
                 VozuDFeConversao::TVozuTipoAmbiente AAmbiente);
  // The event's own generator and version, its component's settings.
  explicit TGruposeSocial(TeSocialEvento& AEvento);

  // ---- identification, payment and process groups ----
  void GerarIdeEvento(const TIdeEvento& AIdeEvento, bool AGeraGrupo = true);
  // AGeraRetif governs only the indRetif field, while the receipt follows the value in the model.
  // AGeraIndGuia is off by default, and turning it on still writes nothing for an empty guide.
  void GerarIdeEvento2(const TIdeEvento2& AIdeEvento, bool AGeraGrupo = true, bool AGeraRetif = true,
                       bool AGeraIndGuia = false);
  // Always writes its own element and always includes perApur; AGeraApuracao only decides whether
  // indApuracao goes before it.
  void GerarIdeEvento3(const TIdeEvento3& AIdeEvento, bool AGeraRetif = true, bool AGeraApuracao = true,
                       bool AGeraIndGuia = false);
  // Here AGeraApuracao covers both indApuracao and perApur, so false leaves the period out
  // altogether.
  void GerarIdeEvento4(const TIdeEvento4& AIdeEvento, bool AGeraApuracao = true, bool AGeraIndGuia = false);
  // The form of the number follows the employer kind given at construction, not the registration
  // passed in.
  void GerarIdeEmpregador(const TIdeEmpregador& AIdeEmpregador);
  void GerarIdePeriodo(const TIdePeriodo& AIdePeriodo, std::string_view AGrupo = "idePeriodo");
  // Leaves an element open. What the event writes next goes inside it until
  // GerarFechamentoOperacao is called with the same mode.
  void GerarAberturaOperacao(tpModoLancamento AModo);
  void GerarFechamentoOperacao(tpModoLancamento AModo);
  void GerarIdeTrabalhador(const TideTrabalhador& AIde, bool AGeraGrupo = true);
  // The category code needs AComCodCateg true and ASemCodCateg false, so the defaults leave it
  // out. AIde.codCateg should be filled even then, because it decides on the matricula.
  void GerarIdeVinculo(const TIdeVinculo& AIde, bool AComCodCateg = false, bool ASemCodCateg = false);
  void GerarIdeVinculoNaoObrig(const TIdeVinculo& AIde, bool AComCodCateg = false, bool ASemCodCateg = false);
  // Writes nothing when perApur is empty, so it can be called without a test first.
  void GerarIdeFolhaPagto(const TIdeFolhaPagto& AIde);
  void GerarIdeFolhaPagtoPerApur(const TIdeFolhaPagto& AIde);
  void GerarProcessoSuspensao(std::string_view AGrupo, const TProcesso& AProcesso);
  // AEmpregador decides whether the factor may be written, and ATpInscEstab whether the
  // establishment is a reason for the group. They are separate registrations and must not be
  // swapped for one another.
  void GerarAliqGilRat(const TInscricao& AEmpregador, tpTpInsc ATpInscEstab, const TAliqGilRat& AAliq,
                       std::string_view AGrupo);
  void GerarProcAdmJudRat(const TProcAdmJudRat& AProc);
  void GerarProcAdmJudFap(const TProcAdmJudFap& AProc);
  // Pass false where the group has no tpTrib; the number and the suspension code are written
  // either way.
  void GerarProcJudTrab(const TProcJudTrabCollection& AList, bool AGeraTpTrib = true);
  void GerarInfoMV(const TInfoMV& AInfo);
  void GerarRemunOutrEmpr(const TRemunOutrEmprCollection& AList);
  void GerarIdeEstabLot(const TideEstabLotCollection& AList);
  // AGrupo has no default: the caller must name the element that each item becomes.
  void GerarItensRemun(const TRubricaCollection& AList, std::string_view AGrupo);
  void GerarDescFolha(const TdescFolha& ADesc);
  void GerarInfoAgNocivo(const TInfoAgNocivo& AInfo);
  void GerarInfoSimples(const TinfoSimples& AInfo);
  void GerarInfoRRA(const TInfoRRA& AInfo);
  void GerarDespProcJud(const TDespProcJud& ADesp);
  void GerarIdeAdv(const TIdeAdvCollection& AList);
  void GerarInfoInterm(const TinfoIntermCollection& AList);
  void GerarPerAnt(const TperAnt& APer);
  // ATipoEvento only selects the spelling of the number's tag; the other fields do not depend on
  // it.
  void GerarEmitente(const TEmitente& AEmitente, TTipoEvento ATipoEvento);
  void GerarNfs(const TNfsColecao& AList);
  void GerarIdeRespInf(const TIdeRespInf& AIde);
  // The version test is inside, so events may call this for every layout.
  void GerarQuarentena(const TQuarentena& AQuarentena);

  // ---- worker and contract groups ----
  void GerarTrabalhador(const TTrabalhador& ATrabalhador, std::string_view AGrupo, int AModo);
  void GerarNascimento(const TNascimento& ANascimento, std::string_view AGrupo = "nascimento");
  void GerarEndereco(const TEndereco& AEndereco, bool AExterior);
  void GerarEnderecoBrasil(const TBrasil& ABrasil, std::string_view AGrupo = "brasil");
  void GerarEnderecoExterior(const TExterior& AExterior);
  void GerarTrabImig(const TtrabImig& ATrabImig);
  void GerarInfoDeficiencia(const TInfoDeficiencia& AInfo, int AModo);
  void GerarDependente(const TDependenteCollection& AList, bool ABeneficio);
  void GerarContato(const TContatoTrabalhador& AContato);
  void GerarVinculo(const TVinculo& AVinculo, int AModo);
  void GerarInfoRegimeTrab(const TInfoRegimeTrab& AInfo);
  void GerarInfoCeletista(const TInfoCeletista& AInfo);
  void GerarFGTS(const TFGTS& AFGTS);
  void GerarTrabTemporario(const TTrabTemporario& ATrab);
  void GerarIdeEstabVinc(const TIdeEstabVinc& AIde);
  void GerarIdeTrabSubstituido(const TIdeTrabSubstituidoCollection& AList);
  void GerarAprend(const TAprend& AAprend);
  void GerarInfoEstatutario(const TInfoEstatutario& AInfo);
  void GerarInfoContrato(const TInfoContrato& AInfo, int AModo, const TInfoRegimeTrab& AInfoRegimeTrab);
  void GerarRemuneracao(const TRemuneracao& ARemuneracao);
  void GerarDuracao(const TDuracao& ADuracao, int AModo);
  void GerarHorContratual(const THorContratual& AHor);
  void GerarLocalTrabalho(const TLocalTrabalho& ALocal);
  void GerarLocalTrabGeral(const TLocalTrabGeral& ALocal);
  void GerarLocalTempDom(const TLocalTrabDom& ALocal);
  void GerarLocalTrabInterm(const TLocalTrabDom& ALocal);
  void GerarAlvaraJudicial(const TAlvaraJudicial& AAlvara);
  void GerarObservacoes(const TObservacoesCollection& AList);
  void GerarTreiCap(const TtreiCapCollection& AList);
  void GerarSucessaoVinc(const TSucessaoVinc& ASucessao);
  void GerarMudancaCPF(const TMudancaCPF& AMudanca);
  void GerarMudancaCPF2(const TMudancaCPF2& AMudanca);
  void GerarMudancaCPF3(const TMudancaCPF3& AMudanca);
  void GerarAfastamento(const TAfastamento& AAfastamento);
  void GerarDesligamento(const TDesligamento& ADesligamento);
  void GerarTransfDom(const TtransfDom& ATransf);
  void GerarCessao(const Tcessao& ACessao);

  // The generator given at construction, so an event can write its own groups between the shared
  // ones and keep a single output order.
  TGerador& Gerador() { return fGerador; }
  TVersaoeSocial VersaoDF() const { return fVersaoDF; }
  // The list's alert when it holds more than the layout allows; every
  // item stays written.
  void AlertaLimite(int AQuantidade, int ALimite, std::string_view ATag, std::string_view ADescricao);

 private:
  // Relies on the enumeration listing the layouts from oldest to newest; a new version has to be
  // added in its place.
  bool AoMenos(TVersaoeSocial AVersao) const { return fVersaoDF >= AVersao; }

  // Not owned, and the only thing the writers change.
  TGerador& fGerador;
  TVersaoeSocial fVersaoDF;
  TEmpregador fTipoEmpregador;
  VozuDFeConversao::TVozuTipoAmbiente fAmbiente;
};

}  // namespace vero::documents::esocial
