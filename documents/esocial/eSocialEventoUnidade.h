#pragma once
// The frame every written event outside the table events shares: the
// event section (Id, Sequencial), one of the four identification groups,
// the employer, the event's own groups; the INI reading in the same order,
// then the generation, signing and validation. Each event gives only its
// own groups, its own INI sections and what departs from the frame.

#include <memory>
#include <string>
#include <string_view>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/esocial/eSocialEventoBase.h"
#include "documents/esocial/eSocialEventoTabela.h"
#include "documents/esocial/eSocialGrupos.h"
#include "documents/esocial/eSocialGruposCampos.h"
#include "documents/esocial/eSocialModelo.h"
#include "foundation/runtime/Component.h"
#include "foundation/runtime/IniFile.h"

namespace vero::documents::esocial {

// ---- the INI keys of the identification variants ----
// Every variant ends with procEmi and verProc: kIdeEventoIni. The tables
// below hold the keys read before them.

inline constexpr TDescricaoCampo<TIdeEvento2> kIdeEventoRetificavelIni[] = {
    CampoIni<TIdeEvento2>("indRetif", TTipoIni::Codigo, Codigo<&TIdeEvento2::indRetif, IndRetifToStr, StrToIndRetif>(),
                          "1"),
    CampoIni<TIdeEvento2>("nrRecibo", TTipoIni::Texto, Membro<&TIdeEvento2::nrRecibo>()),
    CampoIni<TIdeEvento2>("indGuia", TTipoIni::Texto, Membro<&TIdeEvento2::indGuia>()),
};
inline constexpr TDescricaoCampo<TIdeEvento3> kIdeEventoPeriodicoIni[] = {
    CampoIni<TIdeEvento3>("indRetif", TTipoIni::Codigo,
                          grupos::CodDaBase<TIdeEvento3, &TIdeEvento2::indRetif, IndRetifToStr, StrToIndRetif>(), "1"),
    CampoIni<TIdeEvento3>("nrRecibo", TTipoIni::Texto, grupos::DaBase<TIdeEvento3, &TIdeEvento2::nrRecibo>()),
    CampoIni<TIdeEvento3>("indApuracao", TTipoIni::Codigo,
                          Codigo<&TIdeEvento3::indApuracao, IndApuracaoToStr, StrToIndApuracao>(), "1"),
    CampoIni<TIdeEvento3>("perApur", TTipoIni::Texto, Membro<&TIdeEvento3::perApur>()),
    CampoIni<TIdeEvento3>("indGuia", TTipoIni::Texto, grupos::DaBase<TIdeEvento3, &TIdeEvento2::indGuia>()),
};
inline constexpr TDescricaoCampo<TIdeEvento4> kIdeEventoPeriodicoSimplesIni[] = {
    CampoIni<TIdeEvento4>("indApuracao", TTipoIni::Codigo,
                          Codigo<&TIdeEvento4::indApuracao, IndApuracaoToStr, StrToIndApuracao>(), "1"),
    CampoIni<TIdeEvento4>("perApur", TTipoIni::Texto, Membro<&TIdeEvento4::perApur>()),
    CampoIni<TIdeEvento4>("indGuia", TTipoIni::Texto, Membro<&TIdeEvento4::indGuia>()),
};

// What one event puts into the frame.
struct TQuadroUnidade {
  // The event's XML tag ("evtExclusao").
  std::string_view Raiz;
  // The INI section of Id and Sequencial when it is not named like the tag.
  std::string_view SecaoIni{};
  // indGuia is read and written only where the event has it.
  bool PermiteIndGuia = false;
  // The periodic variants leave indApuracao out when asked.
  bool GeraIndApuracao = true;
  // The reader sets the public-body flag from the component's employer type.
  bool LeOrgaoPublico = false;
  // An event may write indGuia when the caller fills it without reading it
  // from the INI.
  bool LeIndGuiaIni = true;
};

// The identification group of each variant, read from "ideEvento" and
// written by the base writers; the variant is the record's type.
void LerIdeEventoIni(const vero::rtl::TCustomIniFile &AIni, TIdeEvento &AIde, bool APermiteIndGuia);
void LerIdeEventoIni(const vero::rtl::TCustomIniFile &AIni, TIdeEvento2 &AIde, bool APermiteIndGuia);
void LerIdeEventoIni(const vero::rtl::TCustomIniFile &AIni, TIdeEvento3 &AIde, bool APermiteIndGuia);
void LerIdeEventoIni(const vero::rtl::TCustomIniFile &AIni, TIdeEvento4 &AIde, bool APermiteIndGuia);
void GerarIdeEventoUnidade(TGruposeSocial &AGrupos, const TIdeEvento &AIde, const TQuadroUnidade &AQuadro);
void GerarIdeEventoUnidade(TGruposeSocial &AGrupos, const TIdeEvento2 &AIde, const TQuadroUnidade &AQuadro);
void GerarIdeEventoUnidade(TGruposeSocial &AGrupos, const TIdeEvento3 &AIde, const TQuadroUnidade &AQuadro);
void GerarIdeEventoUnidade(TGruposeSocial &AGrupos, const TIdeEvento4 &AIde, const TQuadroUnidade &AQuadro);

// The event section: "Id" and "Sequencial".
void LerSecaoEventoIni(const vero::rtl::TCustomIniFile &AIni, std::string_view ASecao, TeSocial &AEvento);
// "ideEmpregador"; the flag only when the event reads it.
void LerIdeEmpregadorIni(const vero::rtl::TCustomIniFile &AIni, TIdeEmpregador &AIde, bool ALeOrgaoPublico,
                         TEmpregador ATipoEmpregador);
// An INI text (or the name of an INI file) loaded into a new document.
std::unique_ptr<vero::rtl::TMemIniFile> CarregarIniEvento(const std::string &AIniString);

// TIde is the identification record of the event's variant: TIdeEvento
// (basic), TIdeEvento2 (rectifiable), TIdeEvento3 (periodic), TIdeEvento4
// (periodic without rectification).
template <typename TIde>
class TeSocialEventoUnidade : public TeSocialEvento {
 public:
  using TeSocialEvento::TeSocialEvento;

  TIde ideEvento;
  TIdeEmpregador ideEmpregador;

  bool GerarXML() override { return GerarUnidade(); }

  // An INI text or the name of an INI file: fills the event, generates it
  // and stores the XML signed and validated. True when it returns; every
  // failure raises.
  bool LerArqIni(const std::string& AIniString) override {
    const std::unique_ptr<vero::rtl::TMemIniFile> ini = CarregarIniEvento(AIniString);
    LerIni(*ini);
    GerarXML();
    SetXML(std::string(XML()));
    return true;
  }

 protected:
  virtual TQuadroUnidade Quadro() const = 0;
  // The event's own groups, after the employer.
  virtual void GerarDados(TGruposeSocial &AGrupos) = 0;
  // The event's own sections, after "ideEmpregador".
  virtual void LerDadosIni(const vero::rtl::TCustomIniFile &AIni) = 0;
  // The employer group; an event may write its own instead.
  virtual void GerarEmpregador(TGruposeSocial &AGrupos) { AGrupos.GerarIdeEmpregador(ideEmpregador); }

  bool GerarUnidade() {
    const TQuadroUnidade q = Quadro();
    return GerarEvento(q.Raiz, ideEmpregador.nrInsc, [this, &q] {
      TGruposeSocial grupos(*this);
      GerarIdeEventoUnidade(grupos, ideEvento, q);
      GerarEmpregador(grupos);
      GerarDados(grupos);
    });
  }

  void LerIni(const vero::rtl::TCustomIniFile &AIni) {
    const TQuadroUnidade q = Quadro();
    LerSecaoEventoIni(AIni, q.SecaoIni.empty() ? q.Raiz : q.SecaoIni, *this);
    LerIdeEventoIni(AIni, ideEvento, q.PermiteIndGuia && q.LeIndGuiaIni);
    LerIdeEmpregadorIni(AIni, ideEmpregador, q.LeOrgaoPublico, Owner().ConfEvento().TipoEmpregador);
    LerDadosIni(AIni);
  }
};

// The item of an event list: the event type, fixed, and the event made
// with the list's component.
template <typename TEvento, TTipoEvento ATipo>
class TeSocialItemUnidade {
 public:
  explicit TeSocialItemUnidade(vero::rtl::TComponent *AOwner) : fEvento(AOwner) {}
  TeSocialItemUnidade(const TeSocialItemUnidade &) = delete;
  TeSocialItemUnidade &operator=(const TeSocialItemUnidade &) = delete;
  virtual ~TeSocialItemUnidade() = default;

  const TTipoEvento TipoEvento = ATipo;
  // For callers that handle every kind of event alike.
  TeSocialEvento &Evento() { return fEvento; }

 protected:
  TEvento &EventoTipado() { return fEvento; }

 private:
  TEvento fEvento;
};

// The list of one event kind.
template <typename TItem>
class TeSocialColecaoUnidade : public TeSocialLista<TItem> {
 public:
  using TeSocialLista<TItem>::TeSocialLista;
  TItem &GetItem(int AIndex) { return this->Items(AIndex); }
};

}  // namespace vero::documents::esocial
