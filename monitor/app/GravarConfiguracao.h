#pragma once
// What the save and the load share outside the window class.

#include <string>

namespace vero::devices {
class TVozuDevice;
}

namespace vero::monitor {

// The issuer's CPF (itemPessoa 0) or CNPJ (any other item) checked by the
// validator: the formatted number, or the validator's refusal raised.
std::string DocumentoBeneficiarioFormatado(const std::string& documento, int itemPessoa);

// A line's parameters kept by the store given to its device, only when
// there are some; the save reads them back from the device.
void Parametros(vero::devices::TVozuDevice& device, const std::string& parametros);

}  // namespace vero::monitor
