#pragma once
// The older, text-based XML generator: the document grows as text, group
// tag by group tag and field by field, with the same field checks as the
// newer writer (alerts, never errors). It can also fill a fixed-layout TXT
// text from a template whose lines name the level between "<" and ">" and
// each field as "|" + tag + "¨".

#include <cstdint>
#include <string>
#include <string_view>

#include "documents/core/xml/FormatoCampo.h"
#include "documents/core/xml/Variant.h"
#include "foundation/runtime/StringList.h"

namespace vero::documents {

// Marks a field's place in a TXT layout line.
inline constexpr std::string_view cMarcadorCampoTXT = "¨";

class TGeradorOpcoes {
 public:
  char DecimalChar = '.';
  // Only validate: no XML text and no TXT are written.
  bool SomenteValidar = false;
  bool IdentarXML = false;
  bool RetirarEspacos = true;
  bool RetirarAcentos = true;
  int32_t TamanhoIdentacao = 3;
  bool SuprimirDecimais = false;
  bool TagVaziaNoFormatoResumido = true;
  std::string FormatoAlerta = "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.";
  std::string QuebraLinha;
  // The current indentation level, moved by the group tags.
  int32_t NivelIdentacao = 0;
};

class TGerador {
 public:
  TGerador() = default;
  TGerador(const TGerador&) = delete;
  TGerador& operator=(const TGerador&) = delete;

  const std::string& ArquivoFormatoXML() const { return arquivoFormatoXML_; }
  void SetArquivoFormatoXML(std::string value) { arquivoFormatoXML_ = std::move(value); }
  const std::string& ArquivoFormatoTXT() const { return arquivoFormatoTXT_; }
  void SetArquivoFormatoTXT(std::string value) { arquivoFormatoTXT_ = std::move(value); }
  // Template lines of the TXT layout; none means no TXT.
  vero::rtl::TStringList& LayoutArquivoTXT() { return layoutArquivoTXT_; }
  vero::rtl::TStringList& ListaDeAlertas() { return listaDeAlertas_; }
  const vero::rtl::TStringList& ListaDeAlertas() const { return listaDeAlertas_; }
  TGeradorOpcoes& Opcoes() { return opcoes_; }
  const std::string& Prefixo() const { return prefixo_; }
  void SetPrefixo(std::string value) { prefixo_ = std::move(value); }
  // Tag names separated by "|": groups beginning with one are kept out of
  // the alerts' path of open groups; groups beginning with one of the
  // second list lower the indentation by one more.
  const std::string& TagsForaDoNivel() const { return tagsForaDoNivel_; }
  void SetTagsForaDoNivel(std::string value) { tagsForaDoNivel_ = std::move(value); }
  const std::string& TagsQueRecuam() const { return tagsQueRecuam_; }
  void SetTagsQueRecuam(std::string value) { tagsQueRecuam_ = std::move(value); }
  // The open groups as "<tag>" texts, in order.
  const std::string& TagNivel() const { return tagNivel_; }
  const std::string& IDNivel() const { return idNivel_; }
  void SetIDNivel(std::string_view ID);

  // Opens a group, or closes it when the tag begins with "/".
  void GerarGrupo(std::string_view TAG, std::string_view ID = "", bool Identar = true);
  void GerarCampo(TFormatoCampo Tipo, std::string_view ID, std::string_view TAG, int16_t Min, int16_t Max,
                  int16_t Ocorrencias, const TVariant& Valor, std::string_view Descricao = "",
                  bool ParseTextoXML = true, std::string_view Atributo = "");
  void GerarCampoCNPJCPF(std::string_view IDCNPJ, std::string_view IDCPF, std::string_view CNPJCPF,
                         bool Obrigatorio, bool PreencheZeros);
  void AdicionarAlerta(std::string_view ID, std::string_view TAG, std::string_view Descricao,
                       std::string_view Alerta);
  void GerarTexto(std::string_view Texto) { arquivoFormatoXML_ += Texto; }

 private:
  void CampoTXT(std::string_view Tag, std::string_view Conteudo);
  std::string Identacao() const;

  std::string arquivoFormatoXML_;
  std::string arquivoFormatoTXT_;
  vero::rtl::TStringList layoutArquivoTXT_;
  vero::rtl::TStringList listaDeAlertas_;
  std::string tagNivel_;
  std::string idNivel_;
  TGeradorOpcoes opcoes_;
  std::string prefixo_;
  std::string tagsForaDoNivel_;
  std::string tagsQueRecuam_;
};

}  // namespace vero::documents
