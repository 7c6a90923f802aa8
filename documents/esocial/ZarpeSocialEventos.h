#pragma once
// The events loaded into the eSocial component: four group containers,
// every bulk pass visiting them in one order, loading from XML, INI text or
// files, and the record of the event files the last save wrote.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "documents/core/vkesConversaoeSocial.h"
#include "foundation/base/VozuObjectList.h"

namespace vero::documents::esocial {

class TZarpeSocial;
class TIniciais;
class TTabelas;
class TNaoPeriodicos;
class TPeriodicos;

// The containers in the order every pass visits them.
enum class TGrupoContainereSocial : uint8_t { gcIniciais, gcTabelas, gcNaoPeriodicos, gcPeriodicos };
inline constexpr int cQuantidadeContainereSocial = 4;

// What the list and the batch ask of an event-group container. The
// containers hold the event objects; the list makes its four itself, and
// tests may put stand-ins in their place.
class IContainereSocial {
 public:
  virtual ~IContainereSocial() = default;
  virtual void Clear() = 0;
  virtual int Count() const = 0;
  virtual void Gerar() = 0;
  virtual void Assinar() = 0;
  virtual void Validar() = 0;
  virtual void SaveToFiles() = 0;
  // Takes the event when the container has a collection for its type;
  // true when the container holds any event afterwards.
  virtual bool LoadFromString(const std::string& AXML) = 0;
  virtual bool LoadFromIni(const std::string& AIniString) = 0;
  // Appends every event's current XML, collections in their fixed order,
  // events in list order.
  virtual void XMLsEventos(std::vector<std::string>& AXMLs) const = 0;
};

class TGeradosCollectionItem {
 public:
  vkesConversaoeSocial::TTipoEvento TipoEvento = vkesConversaoeSocial::TTipoEvento::teS1000;
  // Folder and name, without ".xml".
  std::string PathNome;
  std::string XML;
  // The digits of the event's Id.
  std::string idEvento;
};

class TGeradosCollection : public vero::foundation::TVozuObjectList<TGeradosCollectionItem> {
 public:
  TGeradosCollection() : TVozuObjectList(true) {}
  TGeradosCollectionItem* New();
  TGeradosCollectionItem* GetItem(int AIndex) const { return (*this)[AIndex]; }
};

class TEventos {
 public:
  explicit TEventos(TZarpeSocial& AOwner);
  ~TEventos();
  TEventos(const TEventos&) = delete;
  TEventos& operator=(const TEventos&) = delete;

  IContainereSocial* Container(TGrupoContainereSocial AGrupo) const;
  void SetContainer(TGrupoContainereSocial AGrupo, std::unique_ptr<IContainereSocial> AContainer);
  // The list's own containers; null where a stand-in took the place.
  TIniciais* Iniciais() const;
  TTabelas* Tabelas() const;
  TNaoPeriodicos* NaoPeriodicos() const;
  TPeriodicos* Periodicos() const;

  vkesConversaoeSocial::TEmpregador TipoEmpregador() const { return fTipoEmpregador; }
  TGeradosCollection& Gerados() { return fGerados; }
  const TGeradosCollection& Gerados() const { return fGerados; }

  void Clear();
  int Count() const;
  void GerarXMLs();
  void AssinarXMLs();
  void ValidarXMLs();
  void GerarAssinarValidar();
  void SaveToFiles();
  bool LoadFromFile(const std::string& ACaminhoArquivo, bool AArqXML = true);
  bool LoadFromIniFile(const std::string& ACaminhoArquivo) { return LoadFromFile(ACaminhoArquivo, false); }
  bool LoadFromString(const std::string& AXMLString);
  bool LoadFromIni(const std::string& AIniString);

 private:
  void TomarTipoEmpregador();
  bool OferecerEvento(const std::string& AXML);
  template <typename F>
  void ParaCada(F AFuncao) const {
    for (const auto& c : fContainers)
      if (c) AFuncao(*c);
  }

  TZarpeSocial& fOwner;
  std::array<std::unique_ptr<IContainereSocial>, cQuantidadeContainereSocial> fContainers;
  vkesConversaoeSocial::TEmpregador fTipoEmpregador = vkesConversaoeSocial::TEmpregador::tePessoaJuridica;
  TGeradosCollection fGerados;
};

}  // namespace vero::documents::esocial
