#include "documents/cte/CTeValidarRegras.h"

#include <cstdio>

#include "documents/core/vknConversao.h"
#include "documents/cte/CTeClass.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::cte {

namespace {

constexpr const char* cQuebra = "\r\n";

std::string Zeros(long long AValor, int ADigitos) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%0*lld", ADigitos, AValor);
  return buf;
}

std::string AlfaNumericos(const std::string& ATexto) {
  std::string r;
  for (char c : ATexto)
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) r += c;
  return r;
}

bool ChaveConfere(const TCTe& c) {
  const std::string& id = c.infCte.Id;
  if (id.rfind("CTe", 0) != 0) return false;
  auto parte = [&](size_t AInicio, size_t ATamanho) {
    return id.size() >= AInicio - 1 ? id.substr(AInicio - 1, ATamanho) : std::string();
  };
  int ano = 0, mes = 0, dia = 0;
  vero::rtl::DecodeDate(c.ide.dhEmi, ano, mes, dia);
  std::string doc = AlfaNumericos(c.emit.CNPJ);
  if (doc.size() < 14) doc = std::string(14 - doc.size(), '0') + doc;
  return parte(4, 2) == Zeros(c.ide.cUF, 2) && parte(6, 2) == Zeros(ano % 100, 2) && parte(8, 2) == Zeros(mes, 2) &&
         parte(10, 14) == doc && parte(24, 2) == std::to_string(c.ide.mod) && parte(26, 3) == Zeros(c.ide.serie, 3) &&
         parte(29, 9) == Zeros(c.ide.nCT, 9) && parte(38, 1) == vknConversao::TpEmisToStr(c.ide.tpEmis) &&
         parte(39, 8) == Zeros(c.ide.cCT, 8);
}

bool CodigoNumericoValido(const TCTe& c) {
  static constexpr int kProibidos[] = {0,        11111111, 22222222, 33333333, 44444444, 55555555, 66666666,
                                       77777777, 88888888, 99999999, 12345678, 23456789, 34567890, 45678901,
                                       56789012, 67890123, 78901234, 89012345, 90123456, 1234567};
  if (c.ide.cCT == c.ide.nCT) return false;
  for (int p : kProibidos)
    if (c.ide.cCT == p) return false;
  return true;
}

}  // namespace

bool ValidarRegrasCTe(const TCTe& ACTe, VozuDFeConversao::TVozuTipoAmbiente AAmbiente, int32_t AUFCodigo,
                      std::string& AErros) {
  const struct {
    bool passa;
    const char* texto;
  } regras[] = {
      {ChaveConfere(ACTe),
       "502-Rejeição: Erro na Chave de Acesso - Campo Id não corresponde à concatenação dos campos "
       "correspondentes"},
      {CodigoNumericoValido(ACTe), "897-Rejeição: Código numérico em formato inválido "},
      {ACTe.ide.tpAmb == AAmbiente,
       "252-Rejeição: Ambiente informado diverge do Ambiente de recebimento (Tipo do ambiente do CT-e difere do "
       "ambiente do Web Service)"},
      {ACTe.ide.serie <= 889, "503-Rejeição: Série utilizada fora da faixa permitida no Web Service (0-889)"},
      {std::to_string(ACTe.emit.enderEmit.cMun).substr(0, 2) == std::to_string(AUFCodigo),
       "226-Rejeição: Código da UF do Emitente diverge da UF autorizadora"},
  };
  std::string falhas;
  for (const auto& r : regras)
    if (!r.passa) falhas += std::string(r.texto) + cQuebra;
  AErros.clear();
  if (falhas.empty()) return true;
  AErros = "Erro(s) nas Regras de negócios do Conhecimento: " + std::to_string(ACTe.ide.nCT) + cQuebra + falhas;
  return false;
}

}  // namespace vero::documents::cte
