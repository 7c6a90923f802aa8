#pragma once
// The base of every eSocial event: generation through the tag generator,
// the event Id, the root element with the event's namespace, signing and
// schema validation through the component's security facade, loading a
// ready XML and saving it.

#include <functional>
#include <string>
#include <string_view>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/xml/Gerador.h"
#include "documents/esocial/ZarpeSocialException.h"
#include "documents/esocial/eSocialModelo.h"
#include "foundation/runtime/Component.h"

namespace vero::documents {
class TDFeSSL;
}

namespace vero::documents::esocial {

// The settings an event reads from its component, taken at the moment of
// asking.
struct TConfEventoeSocial {
  TVersaoeSocial VersaoDF = TVersaoeSocial::veS01_03_00;
  TEmpregador TipoEmpregador = TEmpregador::tePessoaJuridica;
  std::string FormatoAlerta;
  bool RetirarAcentos = true;
  bool RetirarEspacos = true;
  bool IdentarXML = false;
  bool ExibirErroSchema = true;
  // The schema root; each layout version has its folder below it.
  std::string PathSchemas;
  VozuDFeConversao::TVozuTipoAmbiente Ambiente = VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
};

// What the eSocial component offers its events. An event is made only
// against a component that has it.
class TDonoEventoeSocial {
 public:
  virtual ~TDonoEventoeSocial() = default;
  virtual TConfEventoeSocial ConfEvento() = 0;
  virtual TDFeSSL& SSLEvento() = 0;
};

// The event namespace's root, as the layout publishes it.
inline constexpr std::string_view cNameSpaceEventoeSocial = "http://www.esocial.gov.br/schema/evt/";

class TeSocialEvento : public TeSocial {
 public:
  explicit TeSocialEvento(vero::rtl::TComponent* AOwner);
  ~TeSocialEvento() override;
  TeSocialEvento(const TeSocialEvento&) = delete;
  TeSocialEvento& operator=(const TeSocialEvento&) = delete;

  // The base step: settings into the generator; false (the event decides).
  virtual bool GerarXML();
  // An INI text or file name read into the event, which is then generated
  // and stored signed; false for an event without an INI reader.
  virtual bool LerArqIni(const std::string& AIniString);
  // The model filled from XML; false for an event that cannot read one.
  virtual bool LerXML();

  std::string GerarIdEvento(TDateTime ADataHora, std::string_view ANrInsc, int ASequencial);
  void GerarCabecalho(std::string_view AEvento);
  void GerarRodape();
  std::string Assinar(const std::string& AXML, const std::string& AEvento);
  void Validar(TeSocialSchema ASchema);
  // A signed text is kept as it is; any other is signed and validated.
  void SetXML(const std::string& AValue);
  void ObterIdDoXML();
  void SaveToFile(const std::string& ACaminhoArquivo);

  const std::string& XML() const { return fXML; }
  TGerador& Gerador() { return fGerador; }
  const TGerador& Gerador() const { return fGerador; }
  TDonoEventoeSocial& Owner() const { return *fOwner; }
  vero::rtl::TComponent* Componente() const { return fComponente; }
  // The schema file name of a schema value in a version
  // ("evtTabRubrica-v_S_01_03_00").
  static std::string NomeSchema(TeSocialSchema ASchema, TVersaoeSocial AVersao);

  // Set when the event arrived as ready XML: its text is kept as loaded
  // instead of being generated and signed again from the model.
  bool XMLCarregado = false;
  std::string XMLAssinado;
  std::string XMLOriginal;
  std::string ErroValidacao;
  std::string ErroValidacaoCompleto;
  TVersaoeSocial VersaoDF = TVersaoeSocial::veS01_03_00;

 protected:
  // The frame every event's generation runs: the Id from the employer's
  // number, the root, the event element holding the Id, the groups the
  // event writes, the closing tags and XML. Errors carry the Id in front
  // ("ID: " unless the event leaves it out).
  bool GerarEvento(std::string_view AElemento, std::string_view ANrInsc, const std::function<void()>& AGrupos,
                   bool APrefixoId = true);
  void DefinirXML(std::string AValue) { fXML = std::move(AValue); }

 private:
  vero::rtl::TComponent* fComponente;
  TDonoEventoeSocial* fOwner;
  TGerador fGerador;
  std::string fXML;
};

// The Id of an event in a batch: "ID" and the digits of the 38 characters
// after the first "Id=\""; empty without one.
std::string ExtrairIdEventoLote(std::string_view AXML);

}  // namespace vero::documents::esocial
