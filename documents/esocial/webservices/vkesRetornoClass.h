#pragma once
// What the government's answers hold, as plain records: batch status and
// occurrences, reception and processing data, and the receipt of an
// accepted event with its contract and rubrics. The answer readers fill
// them; the command answers read them. Nothing here reads or writes XML.

#include <cstdint>
#include <memory>
#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/vkesConversaoeSocial.h"
#include "foundation/base/VozuObjectList.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::esocial::retorno {

namespace conv = vero::documents::vkesConversaoeSocial;
using vero::rtl::TDateTime;

// A list that owns its items; New appends an empty one.
template <typename T>
class TListaRetorno : public vero::foundation::TVozuObjectList<T> {
 public:
  TListaRetorno() : vero::foundation::TVozuObjectList<T>(true) {}
  T* New() {
    auto* item = new T();
    this->Add(item);
    return item;
  }
  T* GetItem(int index) const { return this->Items(index); }
};

// The shared records of the event model that the answers fill; only the
// fields an answer carries.
struct TInscricao {
  conv::tpTpInsc TpInsc{};
  std::string NrInsc;
};

struct TRemuneracao {
  double vrSalFx = 0;
  conv::tpUndSalFixo undSalFixo{};
  std::string dscSalVar;
};

struct TDuracao {
  conv::tpTpContr tpContr{};
  TDateTime dtTerm = 0;
  conv::tpSimNao clauAssec{};
};

struct THorarioIntervaloCollectionItem {
  int durInterv = 0;
  std::string iniInterv;
  std::string termInterv;
};
using THorarioIntervaloCollection = TListaRetorno<THorarioIntervaloCollectionItem>;

// ---- status and occurrences ----

struct TOcorrenciasCollectionItem {
  int codigo = 0;
  std::string descricao;
  uint8_t tipo = 0;
  std::string localizacao;
};
using TOcorrenciasCollection = TListaRetorno<TOcorrenciasCollectionItem>;

// A processing result's occurrences are those of a status.
using TOcorrenciasProcCollectionItem = TOcorrenciasCollectionItem;
using TOcorrenciasProcCollection = TOcorrenciasCollection;

struct TStatus {
  int cdResposta = 0;
  std::string descResposta;
  int tempoEstimadoConclusao = 0;
  TOcorrenciasCollection ocorrencias;
};

struct TProcessamento {
  int cdResposta = 0;
  std::string descResposta;
  std::string versaoAppProcessamento;
  TDateTime dhProcessamento = 0;
  TOcorrenciasProcCollection ocorrencias;
};

// ---- reception ----

struct TDadosRecepcaoLote {
  TDateTime dhRecepcao = 0;
  std::string versaoAplicativoRecepcao;
  std::string protocoloEnvio;
};

struct TdadosProcLote {
  std::string versaoAplicativoProcessamentoLote;
};

struct TRecepcao {
  vero::documents::VozuDFeConversao::TVozuTipoAmbiente tpAmb{};
  TDateTime dhRecepcao = 0;
  std::string versaoAppRecepcao;
  std::string protocoloEnvioLote;
};

// ---- receipt of an accepted event ----

struct TTrabalhadorConsulta {
  std::string cpfTrab;
  std::string nisTrab;
  std::string nmTrab;
};

struct TInfoDeficienciaConsulta {
  std::string infoCota;
};

struct TVinculoConsulta {
  std::string matricula;
};

struct TInfoCeletistaConsulta {
  TDateTime dtAdm = 0;
  conv::tpTpRegJor tpRegJor{};
  int dtBase = 0;
  std::string cnpjSindCategProf;
};

struct TInfoEstatutarioConsulta {
  TDateTime dtPosse = 0;
  TDateTime dtExercicio = 0;
};

struct TCargo {
  std::string codCargo;
  std::string nmCargo;
  std::string codCBO;
};

struct TFuncao {
  std::string codFuncao;
  std::string nmFuncao;
  std::string codCBO;
};

struct TinfoContratoConsulta {
  TCargo cargo;
  TFuncao funcao;
  std::string codCateg;
};

struct TLocalTrabGeralConsulta {
  conv::tpTpInsc tpInsc{};
  std::string nrInsc;
  std::string cnae;
};

struct THorarioConsultaCollectionItem {
  conv::tpTpDia dia{};
  std::string codHorContrat;
  std::string hrEntr;
  std::string hrSaida;
  int durJornada = 0;
  std::string perHorFlexivel;
  THorarioIntervaloCollection horarioIntervalo;
};
using THorarioConsultaCollection = TListaRetorno<THorarioConsultaCollectionItem>;

struct THorContratualConsulta {
  int qtdHrsSem = 0;
  conv::tpTpJornada tpJornada{};
  std::string dscTpJorn;
  conv::tpTmpParc tmpParc{};
  THorarioConsultaCollection horario;
};

struct TContrato {
  TInscricao ideEmpregador;
  TTrabalhadorConsulta trabalhador;
  TInfoDeficienciaConsulta infoDeficiencia;
  TVinculoConsulta vinculo;
  TInfoCeletistaConsulta infoCeletista;
  TInfoEstatutarioConsulta infoEstatutario;
  TinfoContratoConsulta infoContrato;
  TRemuneracao remuneracao;
  TDuracao duracao;
  TLocalTrabGeralConsulta localTrabGeral;
  THorContratualConsulta horContratual;
};

// Field order is the answer's attribute order, not the scan's.
struct TRubricasNoReciboCollectionItem {
  std::string inCP;
  std::string cdR;
  std::string idT;
  std::string tpR;
  std::string inFGTS;
  std::string nrR;
  std::string ntR;
  std::string prA;
  std::string idE;
  std::string inIR;
};
using TRubricasNoReciboCollection = TListaRetorno<TRubricasNoReciboCollectionItem>;

struct TRecibo {
  std::string nrRecibo;
  std::string hash;
  TContrato contrato;
  TRubricasNoReciboCollection rubricas;
};

}  // namespace vero::documents::esocial::retorno
