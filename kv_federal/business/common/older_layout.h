// Which of the three statements of the older layout a class is: business activities, commission
// income or professional activities. The three share one body (older_statement.h) that reads it.
#pragma once

enum class OlderLayout { Business, Commission, Professional };
