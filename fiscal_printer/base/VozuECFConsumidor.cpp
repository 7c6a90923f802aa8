#include "fiscal_printer/base/VozuECFConsumidor.h"

#include "fiscal_printer/base/VozuECFErro.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::fiscal_printer {

using vero::rtl::Trim;
using vero::rtl::UpperCase;

void TVozuECFConsumidor::AtribuiConsumidor(const std::string& CPF_CNPJ, const std::string& ANome,
                                           const std::string& AEndereco) {
  const std::string doc = Trim(CPF_CNPJ);
  const std::string nome = Trim(ANome);
  const std::string endereco = Trim(AEndereco);
  if (doc.empty()) throw EVozuECFErro("CPF/CNPJ Não informado");
  if (!endereco.empty() && nome.empty())
    throw EVozuECFErro("Para informar o Endereço é necessário informar o Nome");
  Documento = doc;
  Nome = nome;
  Endereco = endereco;
  Enviado = false;
}

void TVozuECFConsumidor::Zera() {
  Nome.clear();
  Endereco.clear();
  Documento.clear();
  Enviado = false;
}

TZARPRodapeAbastecimento* TZARPRodapeAbastecimentos::New() {
  auto* a = new TZARPRodapeAbastecimento();
  Add(a);
  return a;
}

TVozuECFRodape::TVozuECFRodape() { Limpar(); }

void TVozuECFRodape::SetMD5(const std::string& AValue) {
  if (AValue == fMD5) return;
  const std::string teste = UpperCase(AValue);
  if (teste.rfind("MD-5:", 0) == 0)
    fMD5 = AValue.substr(5);
  else if (teste.rfind("MD5:", 0) == 0)
    fMD5 = AValue.substr(4);
  else if (teste.rfind("MD5", 0) == 0)
    fMD5 = AValue.substr(3);
  else
    fMD5 = AValue;
}

void TVozuECFRodape::Limpar() {
  Dav.clear();
  DavFarm.clear();
  DavOs.clear();
  PreVenda.clear();
  NF.clear();
  fRestaurante.Imprimir = false;
  fRestaurante.ECF = 0;
  fRestaurante.CER = 0;
  fRestaurante.COO = 0;
  fNotaLegalDF.ValorICMS = 0;
  fNotaLegalDF.ValorISS = 0;
  fImposto.ValorAproximado = 0;
  fImposto.ValorAproximadoFederal = 0;
  fImposto.ValorAproximadoEstadual = 0;
  fImposto.ValorAproximadoMunicipal = 0;
  fImposto.Fonte.clear();
  fImposto.Chave.clear();
  fImposto.ModoCompacto = false;
}

}  // namespace vero::fiscal_printer
