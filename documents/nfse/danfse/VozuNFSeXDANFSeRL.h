#pragma once
// The base of the DANFSe forms: the report and its PDF filter, the note and
// the report object of one print, the class operations that print several
// notes as one job or write one note's PDF, and the rendering rules every
// form shares (status mark, QR code, printing footer, value formats).

#include <initializer_list>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/VozuNFSeXProviderIntf.h"
#include "documents/report/RLPDFFilter.h"
#include "documents/report/RLReport.h"

namespace vero::documents::nfse {
class TVozuNFSeXDANFSeClass;
}

namespace vero::documents::nfse::danfse {

class TVozuNFSeXDANFSeRL;

inline constexpr const char* kCriadorPDF = "Doruduv Azuz (Componente NFS-e)";
inline constexpr const char* kMsgHomologacao = "AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL";

// Value formats: M ",0.00" under the default separators, B the Brazilian
// ones, C "R$ ,0.00" over the value kept to four decimals.
std::string FormatoM(double AValor);
std::string FormatoB(double AValor);
std::string FormatoC(double AValor);
// The number read as a floating-point value (0 when it is none), in eleven
// digits.
std::string NumeroZeros(const std::string& ANumero);
// Every occurrence of the marker replaced by CR LF; an empty marker
// replaces nothing.
std::string TrocarQuebra(const std::string& ATexto, const std::string& AMarcador);
// "Número:...; Data de emissão: ...; Tomador: ...; CNPJ: ...; Valor total: ...".
std::string PalavrasChavePDF(const TNFSe& ANFSe);

class TfrlXDANFSeRL : public report::TRLReport {
 public:
  using TCriarForm = std::unique_ptr<TfrlXDANFSeRL> (*)();

  TfrlXDANFSeRL();

  // The provider's line-break marker, shared by every form of the class.
  virtual void DefinirQuebraLinha(const std::string& AValor);

  // All notes in one job, each numbered from page 1; nothing for none.
  static void Imprimir(TVozuNFSeXDANFSeRL& ADANFSe, const std::vector<const TNFSe*>& ANotas, TCriarForm ACriar);
  // One note's PDF into a file (refused when the name is empty).
  static void SalvarPDF(TVozuNFSeXDANFSeRL& ADANFSe, const TNFSe& ANFSe, const std::string& AArquivo,
                        TCriarForm ACriar);
  // Several notes as one PDF into a file: one document holding them all.
  static void SalvarPDF(TVozuNFSeXDANFSeRL& ADANFSe, const std::vector<const TNFSe*>& ANotas,
                        const std::string& AArquivo, TCriarForm ACriar);
  // The PDF of the notes written at the stream's position.
  static void SalvarPDFStream(TVozuNFSeXDANFSeRL& ADANFSe, const std::vector<const TNFSe*>& ANotas,
                              std::ostream& AStream, TCriarForm ACriar);

  report::TRLPDFFilter RLPDFFilter1;
  const TNFSe* NFSe() const { return fpNFSe; }

 protected:
  // The marker of this form's class.
  virtual const std::string& QuebraLinha() const = 0;

  // Report title, margins; the shared handler of the forms' BeforePrint.
  void AjustarTituloMargens();
  // The mark's caption and visibility for the note and the report.
  void AplicarMarca(report::TRLLabel& AMarca) const;
  // The footer labels: date, time and user; the developer line.
  void AplicarRodapeImpressao(report::TRLLabel& ADataHora, report::TRLLabel& ASistema) const;
  // A QR code of the note's Link at these bounds on the band, or nothing
  // without one.
  report::TRLQRCode* CriarQRCode(report::TRLBand& ABand, double ALeft, double ATop, double AWidth, double AHeight);
  // The logo rule with its expansion (AOcultar hidden) inside the bounds.
  void CarregarLogo(report::TRLImage& AImagem, const std::string& ALogo, report::TRLControl* AOcultar,
                    double AAltura, double ALargura, double ATopo, double AEsquerda);
  bool LogoExpandido() const;
  std::string Marcado(const std::string& ATexto) const { return TrocarQuebra(ATexto, QuebraLinha()); }
  // The component's provider; raises when there is none.
  IVozuNFSeXProvider& Provedor() const;
  TConfigGeral& ConfigProvedor() const { return Provedor().GetConfigGeral(); }
  // A label of the report's font at the size (points) and weight given.
  report::TRLLabel& Rotulo(report::TRLBand& ABand, const std::string& ANome, const std::string& ACaption,
                           double ALeft, double ATop, double AWidth, double AHeight, double ATamanho = 7,
                           bool ANegrito = false);
  report::TRLMemo& Memo(report::TRLBand& ABand, const std::string& ANome, double ALeft, double ATop, double AWidth,
                        double AHeight, double ATamanho = 7, bool ANegrito = false);
  report::TRLDraw& Linha(report::TRLBand& ABand, double ALeft, double ATop, double AWidth);
  report::TRLDraw& Moldura(report::TRLBand& ABand);
  // The receipt stub band: who received from whom, date and signature
  // lines, and the note's number.
  report::TRLBand& CriarBandaCanhoto(report::TRLLabel*& APrestNome, report::TRLLabel*& ATomadorNome,
                                     report::TRLLabel*& ANumero);
  // The provider's address in three lines: street, district and city,
  // phone and e-mail.
  std::string EnderecoPrestador() const;
  // The stub's line of issue date, taker and net value.
  std::string ResumoCanhoto() const;
  // The taker's data loaded into the report, then its name, document
  // (CPF/CNPJ, or NIF when it has one), registrations, complement, city,
  // state, phone and e-mail; the address is each form's own.
  struct TRotulosTomador {
    report::TRLLabel *Nome, *Identificacao, *Documento, *InscMunicipal, *InscEstadual, *Complemento, *Municipio,
        *UF, *Telefone, *Email;
  };
  void AplicarTomador(const TRotulosTomador& ARotulos);
  // The taker's address: the report's when the note has none, the country
  // abroad.
  std::string EnderecoTomador() const;
  // The construction codes, and every label of the block shown only when
  // one of them is given; true when one is.
  bool AplicarConstrucao(report::TRLLabel& ACodObra, report::TRLLabel& ACodART,
                         std::initializer_list<report::TRLLabel*> ARotulos) const;
  // The lines given, then the other information (the report's before the
  // note's) and the complementary one, joined by CR LF.
  std::string OutrasInformacoes(std::vector<std::string> ALinhas) const;
  // The sub-detail's record n: the item n - 1, until the items end.
  void LacoItens(report::TRLSubDetail& Sender, int RecNo, bool& Eof);

  const TNFSe* fpNFSe = nullptr;
  TVozuNFSeXDANFSeRL* fpDANFSe = nullptr;
  int fItem = 0;
  bool fDetalhar = false;

 private:
  void NecessitaDados(report::TRLReport& Sender, int RecNo, bool& Eof);
  static std::unique_ptr<TfrlXDANFSeRL> Preparar(TVozuNFSeXDANFSeRL& ADANFSe, const TNFSe& ANFSe,
                                                 TCriarForm ACriar);
  static std::vector<std::unique_ptr<TfrlXDANFSeRL>> Encadear(TVozuNFSeXDANFSeRL& ADANFSe,
                                                              const std::vector<const TNFSe*>& ANotas,
                                                              TCriarForm ACriar);
  void DefinirInfoPDF();
  bool fPrimeiroRegistro = true;
};

// The class-wide marker of a concrete form, kept by the form's template.
template <typename TForm>
class TFormQuebra : public TfrlXDANFSeRL {
 public:
  void DefinirQuebraLinha(const std::string& AValor) override { Marcador() = AValor; }
  static std::string& Marcador() {
    static std::string marcador;
    return marcador;
  }

 protected:
  const std::string& QuebraLinha() const override { return Marcador(); }
};

}  // namespace vero::documents::nfse::danfse
