#pragma once
// Amounts and weights in words, the way a cheque spells its amount.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/base/VozuComponent.h"

namespace vero::devices {

enum class TVozuExtensoFormato : uint8_t { extPadrao, extDolar, extQuilo };
enum class TVozuExtensoIdioma : uint8_t { idiCustom, idiPortuguesBr, idiEspanhol, idiIngles };

// The words of one language. The word table: units 1-9, 10-19, tens 20-90,
// "100 alone" then the hundreds 100-199 to 900, three scale words singular
// (billion, million, thousand) and the same three plural.
class TVozuExtensoIdiomaClass {
 public:
  virtual ~TVozuExtensoIdiomaClass() = default;

  virtual void CarregarPalavras() = 0;
  virtual void DefinirMoedaPadrao() {}
  virtual void DefinirMoedaDolar() {}
  virtual void DefinirMoedaQuilo() {}
  virtual void Inicializar();
  virtual std::string TraduzValor(double AValor);

  // Runs the unit-word operation of the current format.
  void DefinirMoeda();

  std::string PalavraZero;
  std::string Moeda, Moedas, Centavo, Centavos;
  std::string PalavraE;
  std::string PalavraDe;
  bool ZeroAEsquerda = true;
  TVozuExtensoFormato Formato = TVozuExtensoFormato::extPadrao;
  std::array<std::string, 43> Palavras;

 protected:
  // Runs Inicializar then CarregarPalavras; called by each derived
  // constructor, where the virtual calls reach the derived class.
  void Construir();
  std::string TraduzInteiros(int64_t AInteiros, bool ATemFracao) const;
  std::string StringTresDigitos(int AValor) const;
  std::string TraduzDecimais(int AValor) const;
};

class TVozuExtensoIdiomaPTBr : public TVozuExtensoIdiomaClass {
 public:
  TVozuExtensoIdiomaPTBr() { Construir(); }
  void CarregarPalavras() override;
  void DefinirMoedaPadrao() override;
  void DefinirMoedaDolar() override;
  void DefinirMoedaQuilo() override;
  std::string TraduzValor(double AValor) override;
};

class TVozuExtensoIdiomaES : public TVozuExtensoIdiomaClass {
 public:
  TVozuExtensoIdiomaES() { Construir(); }
  void CarregarPalavras() override;
  void DefinirMoedaPadrao() override;
  void DefinirMoedaDolar() override;
  void DefinirMoedaQuilo() override;
};

class TVozuExtensoIdiomaEN : public TVozuExtensoIdiomaClass {
 public:
  TVozuExtensoIdiomaEN() { Construir(); }
  void CarregarPalavras() override;
  void DefinirMoedaPadrao() override;
  void DefinirMoedaDolar() override;
  void DefinirMoedaQuilo() override;
};

// Portuguese number words with the caller's unit words.
class TVozuExtensoIdiomaCustom : public TVozuExtensoIdiomaClass {
 public:
  TVozuExtensoIdiomaCustom() { Construir(); }
  void CarregarPalavras() override;
};

class TVozuExtenso : public vero::foundation::TVozuComponent {
 public:
  explicit TVozuExtenso(vero::rtl::TComponent* AOwner = nullptr);
  ~TVozuExtenso() override;

  const std::string& Texto() const { return fTexto; }
  void SetTexto(const std::string&) {}
  double Valor() const { return fValor; }
  void SetValor(double AValue);

  std::string StrMoeda() const;
  void SetStrMoeda(const std::string& AValue);
  std::string StrMoedas() const;
  void SetStrMoedas(const std::string& AValue);
  std::string StrCentavo() const;
  void SetStrCentavo(const std::string& AValue);
  std::string StrCentavos() const;
  void SetStrCentavos(const std::string& AValue);

  bool ZeroAEsquerda() const { return fIdiomaObj->ZeroAEsquerda; }
  void SetZeroAEsquerda(bool AValue);
  TVozuExtensoFormato Formato() const { return fIdiomaObj->Formato; }
  void SetFormato(TVozuExtensoFormato AValue);
  TVozuExtensoIdioma Idioma() const { return fIdioma; }
  void SetIdioma(TVozuExtensoIdioma AValue);

 private:
  enum class TPalavra { Moeda, Moedas, Centavo, Centavos };
  void SetPalavra(TPalavra APalavra, const std::string& AValue);
  std::string& PalavraDoIdioma(TPalavra APalavra);
  void ZerarValor();

  std::unique_ptr<TVozuExtensoIdiomaClass> fIdiomaObj;
  TVozuExtensoIdioma fIdioma = TVozuExtensoIdioma::idiCustom;
  double fValor = 0;
  std::string fTexto;
  // After a change of language, format or words the next Valor recomputes.
  bool fRecalcular = true;
  std::array<std::string, 4> fCustom;
};

}  // namespace vero::devices
