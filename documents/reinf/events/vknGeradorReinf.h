#pragma once
// The base of every EFD-Reinf event: the tag generator with the family's
// settings, the 36-character event Id, the root with the event's namespace,
// the shared identification groups and table-event wrappers, signing,
// schema validation, taking in a ready XML and saving it.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "documents/core/vknConversaoReinf.h"
#include "documents/core/xml/Gerador.h"
#include "documents/reinf/vknCommonReinf.h"
#include "foundation/runtime/Component.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::reinf {

class TVozuReinf;

// What every event holds before its own data.
struct TReinf {
  // 36 characters once generated; a preset Id of that length stays.
  std::string Id;
  // 0: a random number takes its place in the Id.
  int32_t Sequencial = 0;
};

class TReinfEvento : public TReinf {
 public:
  // Refuses an owner that is not the EFD-Reinf component.
  explicit TReinfEvento(vero::rtl::TComponent* AVozuReinf);
  // The event lists make their events with their component.
  explicit TReinfEvento(TVozuReinf* AVozuReinf);
  virtual ~TReinfEvento();
  TReinfEvento(const TReinfEvento&) = delete;
  TReinfEvento& operator=(const TReinfEvento&) = delete;

  // The base step every event's writer runs first: the layout and the
  // generator's options from the settings, and an empty output. False:
  // the event writes nothing of its own.
  virtual bool GerarXML();
  // An INI text or file name read into the event, which is then generated
  // and stored signed; false for an event without an INI reader.
  virtual bool LerArqIni(const std::string& AIniString);

  std::string GerarIdEvento(vero::rtl::TDateTime ADataHora, std::string_view ANrInsc, int32_t ASequencial,
                            TtpInscReinf ATpInsc) const;
  // The layout's text in namespaces and schema names ("2_01_02").
  std::string ObterVersaoTexto() const;
  void GerarCabecalho(std::string_view ANomeSchema);
  void GerarRodape();
  void GerarIdeEvento(const TIdeEvento& AIdeEvento, bool AComGrupo = true);
  void GerarIdeEvento2(const TIdeEvento2& AIdeEvento, bool AComGrupo = true, bool AComIndRetif = true);
  void GerarIdeEvento3(const TIdeEvento3& AIdeEvento);
  void GerarIdeContri(const TideContri& AIdeContri, bool AComGrupo = true);
  void GerarModoAbertura(TModoLancamentoReinf AModo);
  void GerarModoFechamento(TModoLancamentoReinf AModo);
  void GerarIdePeriodo(const TidePeriodo& AIdePeriodo, std::string_view ANomeGrupo);
  // The list's alert when it holds more items than the layout allows;
  // every item stays written.
  void AlertaLimite(int AQuantidade, int ALimite, std::string_view ATag, std::string_view ADescricao);

  // The text signed over the event element ANomeEvento, declarations of
  // the signer taken out.
  std::string Assinar(const std::string& AXML, const std::string& ANomeEvento);
  // A signed text is kept as it stands; any other is signed.
  void SetXML(const std::string& AValor);
  void Validar(TReinfSchema ASchema);
  void SaveToFile(const std::string& ANomeArquivo) const;

  const std::string& XML() const { return fXML; }
  TGerador& Gerador() { return fGerador; }
  const TGerador& Gerador() const { return fGerador; }
  TVozuReinf& VozuReinf() const { return *fVozuReinf; }

  std::string XMLAssinado;
  std::string XMLOriginal;
  std::string ErroValidacao;
  std::string ErroValidacaoCompleto;
  TVersaoReinf VersaoDF = TVersaoReinf::v1_03_00;
  // Set when the event came in as XML: the model behind it is empty, so
  // the container keeps the text instead of generating it again.
  bool XMLCarregado = false;

 protected:
  // The generation frame: the base step, the Id from the contributor, the
  // root, the event element holding the Id, the event's groups, the
  // closings and XML. An error leaves as a plain one carrying "ID: " and
  // the Id in front (only the Id when APrefixoId is off).
  bool GerarEvento(std::string_view AElemento, std::string_view ANomeSchema, const TideContri& AIdeContri,
                   const std::function<void()>& AGrupos, bool APrefixoId = true);
  void DefinirXML(std::string AValor) { fXML = std::move(AValor); }

 private:
  TVozuReinf* fVozuReinf;
  TGerador fGerador;
  std::string fXML;
};

}  // namespace vero::documents::reinf
