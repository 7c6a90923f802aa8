#pragma once
// Stand-ins for what the eSocial component reaches through its narrow
// interfaces: an event-group container holding ready event texts, and a
// service holder recording the calls it gets.

#include <memory>
#include <string>
#include <vector>

#include "documents/esocial/VozuZarpeSocial.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::documents::esocial::teste {

// Every call is appended to a journal shared by the containers of one
// list, so the order of the passes across containers shows.
class TContainerDeTeste : public IContainereSocial {
 public:
  TContainerDeTeste(std::string ANome, std::vector<std::string>& ADiario) : fNome(std::move(ANome)), fDiario(ADiario) {}

  // The event element this container takes: "<" and it in XML, "[" and it
  // in INI text.
  std::string Marca;
  std::vector<std::string> Eventos;

  void Clear() override {
    Anotar("Clear");
    Eventos.clear();
  }
  int Count() const override { return static_cast<int>(Eventos.size()); }
  void Gerar() override { Anotar("Gerar"); }
  void Assinar() override { Anotar("Assinar"); }
  void Validar() override { Anotar("Validar"); }
  void SaveToFiles() override { Anotar("SaveToFiles"); }
  bool LoadFromString(const std::string& AXML) override {
    Anotar("LoadFromString");
    if (!Marca.empty() && AXML.find("<" + Marca) != std::string::npos) Eventos.push_back(AXML);
    return !Eventos.empty();
  }
  bool LoadFromIni(const std::string& AIni) override {
    Anotar("LoadFromIni");
    if (!Marca.empty() && AIni.find("[" + Marca + "]") != std::string::npos) Eventos.push_back(AIni);
    return !Eventos.empty();
  }
  void XMLsEventos(std::vector<std::string>& AXMLs) const override {
    AXMLs.insert(AXMLs.end(), Eventos.begin(), Eventos.end());
  }

 private:
  void Anotar(const std::string& AOperacao) const { fDiario.push_back(fNome + "." + AOperacao); }
  std::string fNome;
  std::vector<std::string>& fDiario;
};

// Four stand-in containers placed into the component's list; the pointers
// stay valid while the component lives.
struct TContainersDeTeste {
  std::vector<std::string> Diario;
  TContainerDeTeste* Iniciais = nullptr;
  TContainerDeTeste* Tabelas = nullptr;
  TContainerDeTeste* NaoPeriodicos = nullptr;
  TContainerDeTeste* Periodicos = nullptr;

  explicit TContainersDeTeste(TZarpeSocial& AComponente) {
    Iniciais = Colocar(AComponente, TGrupoContainereSocial::gcIniciais, "Iniciais", "evtInfoEmpregador");
    Tabelas = Colocar(AComponente, TGrupoContainereSocial::gcTabelas, "Tabelas", "evtTabRubrica");
    NaoPeriodicos = Colocar(AComponente, TGrupoContainereSocial::gcNaoPeriodicos, "NaoPeriodicos", "evtAdmissao");
    Periodicos = Colocar(AComponente, TGrupoContainereSocial::gcPeriodicos, "Periodicos", "evtRemun");
  }

 private:
  TContainerDeTeste* Colocar(TZarpeSocial& AComponente, TGrupoContainereSocial AGrupo, const std::string& ANome,
                             const std::string& AMarca) {
    auto c = std::make_unique<TContainerDeTeste>(ANome, Diario);
    c->Marca = AMarca;
    TContainerDeTeste* p = c.get();
    AComponente.Eventos().SetContainer(AGrupo, std::move(c));
    return p;
  }
};

// An event document as the event base leaves it (the signature itself
// plays no part in the batch).
inline std::string EventoDeTeste(const std::string& AElemento, const std::string& AId) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/" + AElemento +
         "/v_S_01_02_00\"><" + AElemento + " Id=\"" + AId + "\"><ideEvento><tpAmb>2</tpAmb></ideEvento></" + AElemento +
         "><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"/></eSocial>";
}

}  // namespace vero::documents::esocial::teste
